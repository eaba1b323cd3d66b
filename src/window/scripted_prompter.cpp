// Scripted answers for tests of windows and the frame.
#include "window/scripted_prompter.h"

#include <algorithm>

// The item is recorded before the caller takes its answer, so a whenShown callback sees the item
// and can still queue answers or files that this same call then uses.
void ScriptedPrompter::record(Shown s) {
    shown.push_back(std::move(s));
    if (whenShown) whenShown(shown.back());
}

// Pops the front answer. When the queue is empty the caller's default is returned, so a test need
// script only the questions it checks.
Answer ScriptedPrompter::nextAnswer(Answer unscripted) {
    if (answers.empty()) return unscripted;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

// An empty queue cancels the dialog. A queued nullopt also cancels, but it uses up its slot.
std::optional<std::string> ScriptedPrompter::nextFile() {
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

Answer ScriptedPrompter::askYesNoCancel(const std::string& text) {
    record({Shown::YesNoCancel, text, MessageKind::Information, {}, PrompterTitle});
    return nextAnswer(Answer::Cancel);
}

Answer ScriptedPrompter::askYesNo(const std::string& text) {
    record({Shown::YesNo, text, MessageKind::Information, {}, PrompterTitle});
    const Answer a = nextAnswer(Answer::No);
    // Any scripted answer except Yes reads as No, Cancel included, matching the on-screen box.
    return a == Answer::Yes ? Answer::Yes : Answer::No;
}

bool ScriptedPrompter::askOkCancel(const std::string& text, const std::string& title) {
    record({Shown::OkCancel, text, MessageKind::Information, {}, title});
    // Only a scripted Yes means OK. No, Cancel and an empty queue all give false.
    return nextAnswer(Answer::Cancel) == Answer::Yes;
}

void ScriptedPrompter::inform(const std::string& text, MessageKind kind) {
    record({Shown::Message, text, kind, {}, PrompterTitle});
}

void ScriptedPrompter::informTitled(const std::string& text, const std::string& title) {
    record({Shown::Message, text, MessageKind::Information, {}, title});
}

std::optional<std::string> ScriptedPrompter::chooseFileToOpen(const FileDialogRequest& request) {
    record({Shown::OpenDialog, {}, MessageKind::Information, request, PrompterTitle});
    return nextFile();
}

std::optional<std::string> ScriptedPrompter::chooseFileToSave(const FileDialogRequest& request) {
    record({Shown::SaveDialog, {}, MessageKind::Information, request, PrompterTitle});
    return nextFile();
}

// Counts across the whole shown record, so the total covers every call made since the vector was
// last emptied.
int ScriptedPrompter::count(Shown::Kind kind) const {
    return static_cast<int>(std::count_if(shown.begin(), shown.end(),
                                          [kind](const Shown& s) { return s.kind == kind; }));
}
