// Message boxes: pluggable presenter, stderr fallback, scripted answers.
#include "platform/message_box.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace plat {
namespace {

std::mutex presenter_mutex;
MessageBoxPresenter& presenter() {
    static MessageBoxPresenter p;
    return p;
}

const char* button_names(MbButtons b) {
    switch (b) {
    case MbButtons::Ok:
        return "OK";
    case MbButtons::OkCancel:
        return "OK/Cancel";
    case MbButtons::YesNo:
        return "Yes/No";
    case MbButtons::YesNoCancel:
        return "Yes/No/Cancel";
    case MbButtons::RetryCancel:
        return "Retry/Cancel";
    }
    return "?";
}

const char* icon_name(MbIcon i) {
    switch (i) {
    case MbIcon::None:
        return "";
    case MbIcon::Stop:
        return " [stop]";
    case MbIcon::Question:
        return " [question]";
    case MbIcon::Exclamation:
        return " [exclamation]";
    case MbIcon::Information:
        return " [information]";
    }
    return "";
}

} // namespace

int test_auto_answer_ms() {
    const char* text = std::getenv("HOLTER_TEST_AUTO_ANSWER_MS");
    return text ? std::max(0, std::atoi(text)) : 0;
}

void log_message_box(const MessageBoxRequest& r, int answer) {
    std::fprintf(stderr, "[message box%s] %s: %s (%s) -> %d\n", icon_name(r.icon),
                 r.caption.c_str(), r.text.c_str(), button_names(r.buttons), answer);
}

// The fallback without a presenter: the box on stderr, the default answer.
static int present_on_stderr(const MessageBoxRequest& r) {
    const int answer = answers_for(r.buttons).front();
    log_message_box(r, answer);
    return answer;
}

std::vector<int> answers_for(MbButtons buttons) {
    switch (buttons) {
    case MbButtons::Ok:
        return {kIdOk};
    case MbButtons::OkCancel:
        return {kIdOk, kIdCancel};
    case MbButtons::YesNo:
        return {kIdYes, kIdNo};
    case MbButtons::YesNoCancel:
        return {kIdYes, kIdNo, kIdCancel};
    case MbButtons::RetryCancel:
        return {kIdRetry, kIdCancel};
    }
    return {kIdOk};
}

int message_box(std::string_view text, std::string_view caption, MbButtons buttons, MbIcon icon) {
    const MessageBoxRequest request{std::string(text), std::string(caption), buttons, icon};
    MessageBoxPresenter current;
    {
        const std::lock_guard<std::mutex> lock(presenter_mutex);
        current = presenter();
    }
    return current ? current(request) : present_on_stderr(request);
}

MessageBoxPresenter set_message_box_presenter(MessageBoxPresenter p) {
    const std::lock_guard<std::mutex> lock(presenter_mutex);
    return std::exchange(presenter(), std::move(p));
}

ScriptedMessageBoxes::ScriptedMessageBoxes(std::deque<int> answers) : answers_(std::move(answers)) {
    previous_ =
        set_message_box_presenter([this](const MessageBoxRequest& r) { return present(r); });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    set_message_box_presenter(std::move(previous_));
}

void ScriptedMessageBoxes::push_answer(int answer) {
    answers_.push_back(answer);
}

int ScriptedMessageBoxes::present(const MessageBoxRequest& request) {
    shown_.push_back(request);
    const std::vector<int> allowed = answers_for(request.buttons);
    if (answers_.empty()) {
        ++unexpected_;
        return allowed.front();
    }
    const int answer = answers_.front();
    answers_.pop_front();
    if (std::find(allowed.begin(), allowed.end(), answer) == allowed.end()) {
        ++unexpected_;
        return allowed.front();
    }
    return answer;
}

} // namespace plat
