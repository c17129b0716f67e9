#pragma once
// The error raised when an authored file cannot be used: it names the file and the field at
// fault, so that a designer can find and mend it.
#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, const std::string& problem);
    // The file under the assets folder, e.g. "Config/UnitDatasConfig.json".
    const std::string& File() const { return file_; }
    // The field path inside the file, e.g. "units[3]"; empty for the whole file.
    const std::string& Field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

}  // namespace engine
