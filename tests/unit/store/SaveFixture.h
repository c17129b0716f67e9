#pragma once
// A save in a temporary folder and the tools to damage it: its bytes, a flipped byte, a cut,
// SQL from another connection, the log lines and the notice the store produced on opening it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

class SaveFixture : public ::testing::Test {
public:
    using KeyValueStore = engine::KeyValueStore;

    void SetUp() override {
        engine::Log::SetEcho(false);
        // In memory where the system has such a folder: these tests open hundreds of saves, and
        // syncs to a real disk would make them slow without testing anything more.
        std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/kvdamage-XXXXXX"
                                                                         : "/tmp/kvdamage-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
        KeyValueStore::TakeNotice();
        engine::Log::TakeCollected();
    }
    void TearDown() override {
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
        KeyValueStore::TakeNotice();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path File(const char* name = "save.db") const { return dir_ / name; }

    // Closes the store and opens it again; the log lines and the notice of the opening are kept.
    void Reopen() {
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
        KeyValueStore::TakeNotice();
        engine::Log::TakeCollected();
        KeyValueStore::Open(dir_);
        lines_ = engine::Log::TakeCollected();
        notice_ = KeyValueStore::TakeNotice();
    }

    // A save of `count` int keys K0… (value 10 × i) and a text, opened twice so that a backup
    // of it exists; then closed.
    void MakeSave(int count = 12, bool backup = true) {
        KeyValueStore::Open(dir_);
        for (int i = 0; i < count; ++i) {
            KeyValueStore::SetInt("K" + std::to_string(i), 10 * i);
        }
        KeyValueStore::SetString("Text", "Marker-text-12345");
        KeyValueStore::Close();
        if (backup) {
            Reopen();
            ASSERT_TRUE(std::filesystem::exists(File("save.db.backup")));
        }
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
    }

    std::string Bytes(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void SetBytes(const std::filesystem::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    void Flip(std::size_t offset, unsigned char mask = 0xFF, const char* name = "save.db") const {
        std::string bytes = Bytes(File(name));
        ASSERT_LT(offset, bytes.size());
        bytes[offset] = static_cast<char>(bytes[offset] ^ mask);
        SetBytes(File(name), bytes);
    }
    void Cut(std::size_t size, const char* name = "save.db") const {
        std::filesystem::resize_file(File(name), size);
    }
    // Where text first appears in a file.
    std::size_t Find(const std::string& text, const char* name = "save.db") const {
        const auto at = Bytes(File(name)).find(text);
        EXPECT_NE(at, std::string::npos) << text;
        return at;
    }

    static void Sql(const std::filesystem::path& file, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // The rows a query gives on another connection, as "row;row;".
    static std::string DiskRows(const std::filesystem::path& file, const std::string& sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        std::string rows;
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += std::string(values[0] ? values[0] : "NULL") + ";";
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(db);
        return rows;
    }

    // The log lines of the last opening that contain text.
    int LinesWith(const std::string& text) const {
        int n = 0;
        for (const std::string& line : lines_) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    std::string AllLines() const {
        std::string all;
        for (const std::string& line : lines_) {
            all += line + "\n";
        }
        return all;
    }

    std::filesystem::path dir_;
    std::vector<std::string> lines_;
    std::optional<KeyValueStore::Notice> notice_;
};
