#pragma once

#include <deque>
#include <vector>

#include "foundation/logger.h"

namespace test {

/// Stands in for the message window while it lives: keeps what the user would be shown, and answers questions from a
/// script. A question that the script has no answer for fails the test.
class CapturedMessages {
 public:
  struct Message {
    CStr text;
    EMessageType type;
  };

  explicit CapturedMessages(uint32_t logLimit = 400 * 1024);
  CapturedMessages(const CapturedMessages&) = delete;
  CapturedMessages& operator=(const CapturedMessages&) = delete;
  ~CapturedMessages();

  static CFileSpec LogFile() { return CFileSpec::InHome(L"tarvex.LOG"); }

  void AnswerNext(EMessageAnswer answer) { answers_.push_back(answer); }

  /// Also those that were only logged.
  const std::vector<Message>& All() const { return messages_; }
  /// The texts that the user would have seen.
  std::vector<CStr> Shown() const;
  /// How many messages have this text, whatever stands in its placeholders.
  int Count(TextId id) const;
  void Clear() { messages_.clear(); }

 private:
  class Window;

  std::vector<Message> messages_;
  std::deque<EMessageAnswer> answers_;
};

/// Whether `text` holds the wording of `id`, whatever stands in its placeholders.
bool MatchesText(const CStr& text, TextId id);

}  // namespace test
