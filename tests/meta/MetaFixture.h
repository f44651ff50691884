// Start screen and map tests: a fresh store, the real screens on the headless director and an
// account service that records the requests and answers from what the test sets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "net/AccountService.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "tests/support/EngineFixture.h"

class FakeAccountService : public AccountService {
public:
    void PostPlayer() override { calls.push_back("PostPlayer"); }
    void GetAccountData() override { calls.push_back("GetAccountData"); }
    bool localHasData() override { return local; }
    bool accountHasData() override { return account; }
    void MergeAccountData() override { calls.push_back("MergeAccountData"); }
    void postAccountDataSuc() override { calls.push_back("postAccountDataSuc"); }
    void getInviteMark(int32_t) override { calls.push_back("getInviteMark"); }

    std::vector<std::string> calls;
    bool local = false, account = false;
};

class MetaFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Takes the running scene, its timers and touches off the stage; screens are made after.
    void freshStage();
    // Runs a scene holding `layer` (or the scene itself) on a fresh stage and steps one frame.
    void show(eng::Node* layer);
    void runScene(eng::Scene* scene);
    void setKey(int id, int value);
    int key(int id) const;
    // The application state the Java side reports.
    void setAppState(const std::string& state);

    FakeAccountService account_;
    std::unique_ptr<DesktopJavaSide> side_;
};
