/*
 * Records analytics events in memory and as JSON lines on disk. Append stores the event first, so
 * a disk failure cannot lose it for this run, then opens the file anew and writes what JsonLine
 * returns.
 */
#include "engine/platform/ads/AnalyticsLog.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::string AnalyticsLog::JsonLine(const AnalyticsEvent& event, double unixSeconds) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.values) {
        // A repeated key keeps its first position but takes the last value.
        values[key] = value;
    }
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["values"] = std::move(values);
    // Whole seconds, rounded down: 1700.9 becomes 1700, and NaN or infinity becomes 0.
    line["time"] = std::isfinite(unixSeconds) ? static_cast<long long>(std::floor(unixSeconds)) : 0LL;
    // Text that is not valid UTF-8 is written with replacement characters rather than throwing.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLog::Append(const AnalyticsEvent& event, const std::filesystem::path& folder, double unixSeconds) {
    run_.push_back(event);

    const std::filesystem::path file = folder / kFileName;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) {
        out << JsonLine(event, unixSeconds) << '\n';
        out.flush();
    }
    // Tested again after the flush, so a failed open and a failed write both end here.
    if (!out) {
        if (!failureLogged_) {
            Log::Write("OrvaneSdk: cannot write " + file.string());
            failureLogged_ = true;
        }
        return;
    }
    failureLogged_ = false;
}

void AnalyticsLog::ClearRun() {
    run_.clear();
    failureLogged_ = false;
}

}  // namespace engine
