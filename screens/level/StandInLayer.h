// The dialogs of features still to come (store, power, help, ranking, rate, share) open as a
// stand-in: an empty dialog in its container that logs how it was opened; the back key closes it.
#pragma once

#include <string>

#include "app/base/BaseLayer.h"

class ZhuyanLayer;

class StandInLayer : public BaseLayer {
public:
    // Logs "stand-in NAME: HOW" and opens the stand-in in a new container on `parent`.
    static ZhuyanLayer* open(eng::Node* parent, const std::string& name, const std::string& how);
    // Only logs, for a panel that would be shown inside another dialog (the ranking list).
    static void note(const std::string& name, const std::string& how);
    const std::string& getStandInName() const { return name_; }

private:
    std::string name_;
};
