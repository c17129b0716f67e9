/*
 * Turns the key-value store's entries into JSON text and turns such text back into typed entries.
 * Export reads the store, whereas Parse only builds a list and writes nothing to the store, so
 * applying the result is left to the caller. Parse settles the outer shape first, then takes each
 * entry through shape, duplicate, value and caller checks in that order. Any failure leaves as a
 * Refused exception, so a partly read list never reaches the caller. The kind words written on
 * export must stay the ones ReadValue accepts.
 */
#include "engine/store/SaveTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using json = nlohmann::json;
using ValueKind = KeyValueStore::Kind;

const char* KindWord(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::String:
            return "string";
        default:
            return "missing";
    }
}

// The key as a message may show it (a hostile file may hold anything there).
std::string Shown(const std::string& key, std::size_t limit = 80) {
    // Each byte outside printable ASCII becomes one question mark, so a two-byte UTF-8 letter
    // shows as two and cutting at a byte limit cannot leave half a character. A key of 81 bytes
    // shows 80 and then three dots.
    std::string shown;
    for (const char c : key.substr(0, limit)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte >= 0x7f ? '?' : c;
    }
    return key.size() > limit ? shown + "..." : shown;
}

// A parse error without the library's "[json.exception...] " prefix, cut short: it quotes the
// text last read, which in a damaged file may be of any length.
std::string LibraryProblem(const json::exception& e) {
    std::string text = e.what();
    const auto end = text.find("] ");
    // The prefix goes only when the text starts with it; a "] " found elsewhere in a message cuts
    // nothing.
    if (text.rfind("[json.exception.", 0) == 0 && end != std::string::npos) {
        text = text.substr(end + 2);
    }
    return Shown(text, 200);
}

// The kind word, not the JSON number's form, picks the stored type: 5 under float becomes 5.0f,
// while 5.0 under int is refused because the parser holds it as a floating-point number.
KeyValueStore::Value ReadValue(const std::string& key, const std::string& kind, const json& value) {
    const std::string where = "key " + Shown(key) + ": ";
    if (kind == "int") {
        if (value.is_number_integer()) {
            const auto wide = value.get<std::int64_t>();
            // Has to look at the unsigned value: 18446744073709551615 read as a signed 64-bit
            // number is -1, which the range test below would let through.
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t{INT32_MAX}) {
                throw SaveTransfer::Refused(where + "the int is beyond the range of a stored int");
            }
            if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
                throw SaveTransfer::Refused(where + "the int is beyond the range of a stored int");
            }
            return static_cast<int>(wide);
        }
        throw SaveTransfer::Refused(where + "kind int needs a whole number as its value");
    }
    if (kind == "float") {
        if (!value.is_number()) {
            throw SaveTransfer::Refused(where + "kind float needs a number as its value");
        }
        const double wide = value.get<double>();
        const float narrow = static_cast<float>(wide);
        // Narrowing turns a finite double such as 1e39 into infinity, so the test is on the float
        // and not on the double.
        if (!std::isfinite(narrow)) {
            throw SaveTransfer::Refused(where + "the float is beyond the range of a stored float");
        }
        return narrow;
    }
    if (kind == "string") {
        if (!value.is_string()) {
            throw SaveTransfer::Refused(where + "kind string needs a string as its value");
        }
        return value.get<std::string>();
    }
    throw SaveTransfer::Refused(where + "the kind must be int, float or string");
}

}  // namespace

std::string SaveTransfer::Export() {
    // Starts as an explicit array so that an empty store still gives a list; a default json value
    // would be written as null, which Parse refuses.
    json entries = json::array();
    for (const KeyValueStore::Entry& entry : KeyValueStore::Entries()) {
        json item;
        item["key"] = entry.key;
        item["kind"] = KindWord(entry.GetKind());
        if (const int* i = std::get_if<int>(&entry.value)) {
            item["value"] = *i;
        } else if (const float* f = std::get_if<float>(&entry.value)) {
            // As a double: its shortest text reads back to the same double, hence the same float.
            item["value"] = std::isfinite(*f) ? json(static_cast<double>(*f)) : json(nullptr);
        } else {
            item["value"] = std::get<std::string>(entry.value);
        }
        entries.push_back(std::move(item));
    }
    json file;
    file["entries"] = std::move(entries);
    // Keys may hold any bytes: those that are not UTF-8 are written as U+FFFD rather than failing.
    return file.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

std::vector<KeyValueStore::Entry> SaveTransfer::Parse(const std::string& text, const Check& check) {
    json file;
    try {
        file = json::parse(text);
    } catch (const json::exception& e) {
        // A syntax error, or a well-formed number no double holds (1e999).
        throw Refused("not a save file: " + LibraryProblem(e));
    }
    // The order matters: contains guards the lookup, since indexing a missing name on this
    // non-const object would insert it.
    if (!file.is_object() || !file.contains("entries") || !file["entries"].is_array()) {
        throw Refused("not a save file: it needs an object with an \"entries\" list");
    }
    for (const auto& [name, unused] : file.items()) {
        if (name != "entries") {
            throw Refused("not a save file: unknown field \"" + Shown(name) + "\"");
        }
    }
    std::vector<KeyValueStore::Entry> out;
    std::set<std::string> seen;
    std::size_t index = 0;
    for (const json& item : file["entries"]) {
        // Counts from 0 and serves only until the key has been read; later messages name the key
        // instead.
        const std::string at = "entry " + std::to_string(index++);
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) {
            throw Refused(at + ": needs a \"key\" string");
        }
        const std::string key = item["key"].get<std::string>();
        // Three members with all three names present leaves no room for an unknown one. The
        // contains tests must also precede the lookups, as item is const and indexing a missing
        // name there is undefined.
        if (item.size() != 3 || !item.contains("kind") || !item["kind"].is_string() || !item.contains("value")) {
            throw Refused("key " + Shown(key) + ": an entry holds exactly \"key\", \"kind\" and \"value\"");
        }
        if (!seen.insert(key).second) {
            throw Refused("key " + Shown(key) + ": appears twice");
        }
        KeyValueStore::Entry entry{key, ReadValue(key, item["kind"].get<std::string>(), item["value"])};
        // An empty check is skipped. Otherwise it sees an entry whose value already has its stored
        // type and range.
        if (check) {
            if (const auto problem = check(entry)) {
                throw Refused("key " + Shown(key) + ": " + *problem);
            }
        }
        out.push_back(std::move(entry));
    }
    // Keys are unique by now, so the result does not depend on the order of entries in the file.
    std::sort(out.begin(), out.end(),
              [](const KeyValueStore::Entry& a, const KeyValueStore::Entry& b) { return a.key < b.key; });
    return out;
}

}  // namespace engine
