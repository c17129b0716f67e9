#include "engine/store/SaveSalvage.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682;
// An entry's record: the header-size varint and four column types, then the columns. Records
// are short (a key, a kind, a small value, a checksum); a longer one would not fit a page.
constexpr std::uint64_t kMostHeaderBytes = 40;

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t Big32(const std::string& bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool IsPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The log's running checksum over bytes (a multiple of 8), in the word order its magic names.
void LogChecksum(const std::string& bytes, std::size_t at, std::size_t size, bool bigEndian, std::uint32_t sum[2]) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint32_t words[2];
        for (int w = 0; w < 2; ++w) {
            const unsigned char* b = p + i + 4 * w;
            words[w] = bigEndian ? (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                       (std::uint32_t{b[2]} << 8) | b[3]
                                 : (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) |
                                       (std::uint32_t{b[1]} << 8) | b[0];
        }
        sum[0] += words[0] + sum[1];
        sum[1] += words[1] + sum[0];
    }
}

// The pages of the log's committed transactions (page number → image) and the page count of
// the database after the last of them; nothing when the log's header does not check out. A
// frame that fails its checksum ends the log, as in SQLite, but when a later frame of the same
// log still checks out against the one before it, the log was damaged rather than cut short by
// a crash, and brokenFrame names the first bad frame (from 1).
struct LogPages {
    std::map<std::uint32_t, std::string> pages;
    std::uint32_t pageSize = 0;
    std::uint32_t databasePages = 0;
    std::size_t brokenFrame = 0;
    bool brokenHeader = false;  // the header fails its check, yet frames follow it
};

// Whether a log whose header does not check out still holds frames: two neighbours that check
// out against each other, for any page size and word order.
bool HoldsFrames(const std::string& log) {
    for (std::uint32_t pageSize = 512; pageSize <= 65536; pageSize *= 2) {
        const std::size_t frameSize = kFrameHeader + pageSize;
        for (std::size_t at = kLogHeader + frameSize; at + frameSize <= log.size(); at += frameSize) {
            const std::size_t before = at - frameSize;
            if (Big32(log, at) == 0 || Big32(log, at + 8) != Big32(log, before + 8) ||
                Big32(log, at + 12) != Big32(log, before + 12)) {
                continue;
            }
            for (const bool bigEndian : {false, true}) {
                std::uint32_t running[2] = {Big32(log, before + 16), Big32(log, before + 20)};
                LogChecksum(log, at, 8, bigEndian, running);
                LogChecksum(log, at + kFrameHeader, pageSize, bigEndian, running);
                if (running[0] == Big32(log, at + 16) && running[1] == Big32(log, at + 20)) {
                    return true;
                }
            }
        }
    }
    return false;
}

LogPages ReadLog(const std::string& log) {
    LogPages result;
    if (log.size() < kLogHeader) {
        return result;
    }
    const bool bigEndian = (Big32(log, 0) & 1u) != 0;
    const std::uint32_t pageSize = Big32(log, 8);
    std::uint32_t sum[2] = {0, 0};
    LogChecksum(log, 0, 24, bigEndian, sum);
    if ((Big32(log, 0) & ~1u) != kLogMagic || !IsPageSize(pageSize) || sum[0] != Big32(log, 24) ||
        sum[1] != Big32(log, 28)) {
        result.brokenHeader = HoldsFrames(log);
        return result;
    }
    const std::uint32_t salt1 = Big32(log, 16);
    const std::uint32_t salt2 = Big32(log, 20);
    const std::size_t frameSize = kFrameHeader + pageSize;
    // Whether the frame at `at` is of this log and checks out, continuing from sum.
    auto checks = [&](std::size_t at, std::uint32_t running[2]) {
        if (Big32(log, at) == 0 || Big32(log, at + 8) != salt1 || Big32(log, at + 12) != salt2) {
            return false;
        }
        LogChecksum(log, at, 8, bigEndian, running);
        LogChecksum(log, at + kFrameHeader, pageSize, bigEndian, running);
        return running[0] == Big32(log, at + 16) && running[1] == Big32(log, at + 20);
    };
    std::map<std::uint32_t, std::string> pending;
    std::size_t at = kLogHeader;
    for (; at + frameSize <= log.size(); at += frameSize) {
        if (!checks(at, sum)) {
            break;
        }
        pending[Big32(log, at)] = log.substr(at + kFrameHeader, pageSize);
        if (const std::uint32_t commitPages = Big32(log, at + 4); commitPages != 0) {
            for (auto& [number, image] : pending) {
                result.pages[number] = std::move(image);
            }
            pending.clear();
            result.databasePages = commitPages;
        }
    }
    for (std::size_t next = at + frameSize; next + frameSize <= log.size(); next += frameSize) {
        std::uint32_t running[2] = {Big32(log, next - frameSize + 16), Big32(log, next - frameSize + 20)};
        if (checks(next, running)) {
            result.brokenFrame = (at - kLogHeader) / frameSize + 1;
            break;
        }
    }
    result.pageSize = pageSize;
    return result;
}

// Reads SQLite's variable-length integers and fixed fields within [at, end).
class Reader {
public:
    Reader(const std::string& bytes, std::size_t at, std::size_t end) : bytes_(bytes), at_(at), end_(end) {}

    std::optional<std::uint64_t> Varint() {
        std::uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at_ >= end_) {
                return std::nullopt;
            }
            const auto byte = static_cast<unsigned char>(bytes_[at_++]);
            if (i == 8) {
                return (value << 8) | byte;
            }
            value = (value << 7) | (byte & 0x7f);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }
    std::size_t At() const { return at_; }

private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// The size of a column of a serial type; none for the reserved types.
std::optional<std::uint64_t> ColumnSize(std::uint64_t type) {
    static const std::uint64_t sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 10) {
        return sizes[type];
    }
    if (type < 12) {
        return std::nullopt;
    }
    return (type - 12) / 2;
}

bool IsIntType(std::uint64_t type) { return (type >= 1 && type <= 6) || type == 8 || type == 9; }

std::int64_t IntAt(const std::string& bytes, std::size_t at, std::uint64_t type) {
    if (type == 8 || type == 9) {
        return static_cast<std::int64_t>(type - 8);
    }
    const std::uint64_t size = *ColumnSize(type);
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    // Sign-extend from the column's width.
    const unsigned bits = static_cast<unsigned>(size * 8);
    if (bits < 64 && (value >> (bits - 1)) != 0) {
        value |= ~std::uint64_t{0} << bits;
    }
    std::int64_t result = 0;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

double RealAt(const std::string& bytes, std::size_t at) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits = (bits << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The entry whose record starts at `at` within [at, pageEnd), when its checksum matches.
std::optional<std::pair<std::string, SaveFile::Value>> EntryAt(const std::string& image, std::size_t at,
                                                               std::size_t pageEnd) {
    Reader reader(image, at, pageEnd);
    const auto headerSize = reader.Varint();
    if (!headerSize || *headerSize < 5 || *headerSize > kMostHeaderBytes || at + *headerSize > pageEnd) {
        return std::nullopt;
    }
    const std::size_t headerEnd = at + static_cast<std::size_t>(*headerSize);
    std::uint64_t types[4];
    Reader header(image, reader.At(), headerEnd);
    for (std::uint64_t& type : types) {
        const auto read = header.Varint();
        if (!read || !ColumnSize(*read)) {
            return std::nullopt;
        }
        type = *read;
    }
    if (header.At() != headerEnd || types[0] < 12 || !IsIntType(types[1]) || !IsIntType(types[3])) {
        return std::nullopt;
    }
    std::size_t columns[4];
    std::size_t cursor = headerEnd;
    for (int i = 0; i < 4; ++i) {
        columns[i] = cursor;
        cursor += static_cast<std::size_t>(*ColumnSize(types[i]));
        if (cursor > pageEnd) {
            return std::nullopt;
        }
    }
    std::string key = image.substr(columns[0], static_cast<std::size_t>(*ColumnSize(types[0])));
    const std::int64_t kind = IntAt(image, columns[1], types[1]);
    const std::uint64_t valueType = types[2];
    SaveFile::Value value;
    if (kind == 1 && IsIntType(valueType)) {
        const std::int64_t number = IntAt(image, columns[2], valueType);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        value = static_cast<int>(number);
    } else if (kind == 2 && valueType == 7) {
        value = static_cast<float>(RealAt(image, columns[2]));
    } else if (kind == 2 && IsIntType(valueType)) {
        value = static_cast<float>(IntAt(image, columns[2], valueType));
    } else if (kind == 2 && valueType == 0) {
        value = std::numeric_limits<float>::quiet_NaN();
    } else if (kind == 3 && valueType >= 12) {
        value = image.substr(columns[2], static_cast<std::size_t>(*ColumnSize(valueType)));
    } else {
        return std::nullopt;
    }
    if (IntAt(image, columns[3], types[3]) != SaveFile::Checksum(key, value)) {
        return std::nullopt;
    }
    return std::make_pair(std::move(key), std::move(value));
}

bool SameValue(const SaveFile::Value& a, const SaveFile::Value& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        return *x == y || (std::isnan(*x) && std::isnan(y));
    }
    return a == b;
}

}  // namespace

std::optional<std::string> SaveSalvage::LogDamage(const fs::path& path) {
    fs::path log = path;
    log += "-wal";
    std::error_code ec;
    if (!fs::exists(log, ec)) {
        return std::nullopt;
    }
    const LogPages read = ReadLog(ReadWhole(log));
    if (read.brokenHeader) {
        return std::string("the header of its write-ahead log is damaged");
    }
    if (read.brokenFrame == 0) {
        return std::nullopt;
    }
    return "frame " + std::to_string(read.brokenFrame) + " of its write-ahead log is damaged";
}

SaveSalvage::Found SaveSalvage::Scan(const fs::path& path) {
    fs::path log = path;
    log += "-wal";
    return ScanBytes(ReadWhole(path), ReadWhole(log));
}

SaveSalvage::Found SaveSalvage::ScanBytes(const std::string& file, const std::string& log) {
    // The page size: the file's header says it, unless the header is what was damaged.
    LogPages committed = ReadLog(log);
    std::uint32_t pageSize = 4096;
    if (file.size() >= 18) {
        const std::uint32_t stated = (static_cast<unsigned char>(file[16]) << 8) | static_cast<unsigned char>(file[17]);
        if (IsPageSize(stated == 1 ? 65536 : stated)) {
            pageSize = stated == 1 ? 65536 : stated;
        } else if (committed.pageSize != 0) {
            pageSize = committed.pageSize;
        }
    }
    if (committed.pageSize != pageSize) {
        committed = LogPages{};
    }

    // The database as its last committed transaction left it.
    std::string image = file;
    std::size_t pages = (image.size() + pageSize - 1) / pageSize;
    if (committed.databasePages != 0) {
        pages = committed.databasePages;
    }
    image.resize(pages * pageSize, '\0');
    for (const auto& [number, page] : committed.pages) {
        if (number <= pages) {
            image.replace(static_cast<std::size_t>(number - 1) * pageSize, pageSize, page);
        }
    }

    std::unordered_map<std::string, std::vector<SaveFile::Value>> seen;
    for (std::size_t page = 0; page < pages; ++page) {
        const std::size_t end = (page + 1) * pageSize;
        for (std::size_t at = page * pageSize; at < end; ++at) {
            if (auto entry = EntryAt(image, at, end)) {
                auto& values = seen[entry->first];
                bool known = false;
                for (const auto& value : values) {
                    known = known || SameValue(value, entry->second);
                }
                if (!known) {
                    values.push_back(std::move(entry->second));
                }
            }
        }
    }
    Found found;
    for (auto& [key, values] : seen) {
        if (values.size() == 1) {
            found.rows.emplace(key, std::move(values.front()));
        } else {
            found.mixed.push_back(key);
        }
    }
    return found;
}

}  // namespace engine
