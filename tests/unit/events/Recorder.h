#pragma once
// A listener for the event tests: each handler writes what it received to a shared log, so a
// test can check who ran, in which order and with which arguments.
#include <string>
#include <utility>
#include <vector>

#include "game/core/EventArg.h"

class Recorder {
public:
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void OnPlain() { Write(""); }
    void OnOther() { Write("other"); }
    void OnLevel(int level) { Write(std::to_string(level)); }
    void OnText(std::string text) { Write(text); }
    void OnQuickBuy(int level, std::string price) { Write(std::to_string(level) + "," + price); }
    void OnTarget(engine::Transform* target) { Write(target == nullptr ? "null" : "target"); }
    void OnReward(AchieveType type, engine::GameObject* row, int index) {
        Write(ToString(type) + "," + (row == nullptr ? "null" : "row") + "," + std::to_string(index));
    }
    void OnConstPlain() const { log_.push_back(name_ + " const"); }

private:
    void Write(const std::string& what) { log_.push_back(what.empty() ? name_ : name_ + ":" + what); }

    std::string name_;
    std::vector<std::string>& log_;
};

// A pointer to an engine object for tests that only pass it along (never dereferenced).
template <typename T>
T* FakeEnginePointer() {
    alignas(16) static unsigned char storage[16];
    return reinterpret_cast<T*>(storage);
}
