#pragma once
// Where analytics events go: each one is appended as a JSON line to analytics.jsonl in the
// player's data folder, and the events of this run are also kept in memory for automation
// scripts. A file that cannot be written never stops the game: the event is still kept in
// memory and the failure is logged once until a write succeeds again.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/ads/AnalyticsEvent.h"

namespace engine {

class AnalyticsLog {
public:
    // The file's name inside the data folder.
    static constexpr const char* kFileName = "analytics.jsonl";

    // Keeps the event for this run and appends it, stamped with unixSeconds, to the file in folder.
    void Append(const AnalyticsEvent& event, const std::filesystem::path& folder, double unixSeconds);
    // The events appended since the start of the run (or the last ClearRun), oldest first.
    const std::vector<AnalyticsEvent>& ThisRun() const { return run_; }
    // Forgets the events of this run (the file keeps them) and the logged failure.
    void ClearRun();

    // The file line for an event: {"event":NAME,"values":{KEY:VALUE,...},"time":SECONDS}.
    static std::string JsonLine(const AnalyticsEvent& event, double unixSeconds);

private:
    std::vector<AnalyticsEvent> run_;
    bool failureLogged_ = false;
};

}  // namespace engine
