#pragma once
// A component that writes every hook it receives into a shared journal, so tests can check the
// order in which the scene calls them.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace testsupport {

class RecordingComponent : public platform::ComponentOf<RecordingComponent> {
public:
    RecordingComponent(std::vector<std::string>& journal, std::string label)
        : journal(&journal), label(std::move(label)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnMessage(std::string_view name, int argument) override {
        Note(std::string(name) + "(" + std::to_string(argument) + ")");
    }

    std::vector<std::string>* journal;
    std::string label;

private:
    void Note(const std::string& what) { journal->push_back(label + ":" + what); }
};

}  // namespace testsupport
