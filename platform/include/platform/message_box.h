#pragma once
// MessageBox: one entry point for every message box of the programs.
//
// The box is shown by the installed presenter: the Qt dialog of platform_qt in
// the programs, a ScriptedMessageBoxes in tests. With no presenter installed
// the box is written to stderr and the default answer (the first button) is
// taken, so batch runs never hang. Texts are UTF-8 (the language layer
// converts stored code-page texts before they get here).
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class MbButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MbIcon { None, Stop, Question, Exclamation, Information };

// Answers, in Windows numbering.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdRetry = 4;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    MbButtons buttons = MbButtons::Ok;
    MbIcon icon = MbIcon::None;
};

// The answers a set of buttons allows, in button order; the first is the
// default answer.
std::vector<int> answers_for(MbButtons buttons);

// "[message box] caption: text (buttons) -> answer" on stderr: what a box
// said where nobody saw it.
void log_message_box(const MessageBoxRequest& request, int answer);

// Test hook: HOLTER_TEST_AUTO_ANSWER_MS=N makes every wait for a person end
// by itself after N ms as the default answer would (message boxes, recpull's
// Cancel after a failed download), so that the process tests can run the
// programs on a real display. 0 when unset.
int test_auto_answer_ms();

// Shows the box and returns the answer (kIdOk ... kIdNo).
int message_box(std::string_view text, std::string_view caption, MbButtons buttons = MbButtons::Ok,
                MbIcon icon = MbIcon::None);

// Installs the presenter for the whole process; an empty function restores
// the stderr fallback. Returns the presenter that was installed before.
using MessageBoxPresenter = std::function<int(const MessageBoxRequest&)>;
MessageBoxPresenter set_message_box_presenter(MessageBoxPresenter presenter);

// For tests: answers from a queue and records every box shown. Installed for
// its lifetime (the previous presenter comes back afterwards). When the queue
// is empty, or holds an answer the box's buttons do not offer, the default
// answer is given; unexpected() counts those cases.
class ScriptedMessageBoxes {
  public:
    explicit ScriptedMessageBoxes(std::deque<int> answers = {});
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void push_answer(int answer);
    const std::vector<MessageBoxRequest>& shown() const { return shown_; }
    int unexpected() const { return unexpected_; }

  private:
    int present(const MessageBoxRequest& request);

    std::deque<int> answers_;
    std::vector<MessageBoxRequest> shown_;
    int unexpected_ = 0;
    MessageBoxPresenter previous_;
};

} // namespace plat
