// Outbox records of every kind uploaded to orchard-server while it spoils a fraction of its
// answers: every record must be confirmed and held by the server once.
#pragma once

#include <string>

class SoakProgress;

class OutboxSoak {
public:
    OutboxSoak(const std::string& dataDir, const std::string& serverTool, double faultRate,
               unsigned seed)
        : dataDir_(dataDir), serverTool_(serverTool), faultRate_(faultRate), seed_(seed) {}

    struct Figures {
        int records = 0;     // distinct records made (a level's best counts once)
        int confirmed = 0;   // records whose row the client settled
        int held = 0;        // records the server holds
        int duplicates = 0;  // mails the server holds more than once
        int lost = 0;        // records neither settled nor held at the end
        int requests = 0;    // requests the server heard, the repeated ones included
        bool started = false;
    };
    // Makes `records` records (battles, best results, purchases, mails in turn) and cycles the
    // database on the virtual clock until none waits or the cycles run out.
    Figures run(int records, SoakProgress& progress);

private:
    std::string dataDir_;
    std::string serverTool_;
    double faultRate_;
    unsigned seed_;
};
