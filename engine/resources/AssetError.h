#pragma once
// The error raised when an authored file cannot be used: it names the file and the field at
// fault, so that a designer can find and mend it. Its message is always one line of bounded
// length, whatever the file holds, so that printing it is safe.
#include <cstddef>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AssetError : public std::runtime_error {
public:
    // The longest value quoted in a message, in bytes.
    static constexpr std::size_t kQuoteLength = 80;

    AssetError(std::string file, std::string field, const std::string& problem);
    // The file under the assets folder, e.g. "Config/UnitDatasConfig.json".
    const std::string& File() const { return file_; }
    // The field path inside the file, e.g. "units[3]"; empty for the whole file.
    const std::string& Field() const { return field_; }

    // Text made fit to quote in a message: at most limit bytes on one line, as TextExcerpt
    // writes it (control and stray bytes as \xNN, "..." where it was cut).
    static std::string Quote(const std::string& text, std::size_t limit = kQuoteLength);
    // A JSON value written compactly and quoted as above (invalid UTF-8 is replaced).
    static std::string Quote(const nlohmann::json& value, std::size_t limit = kQuoteLength);

private:
    std::string file_;
    std::string field_;
};

}  // namespace engine
