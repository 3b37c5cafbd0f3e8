#include "support/captured_messages.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>

namespace test {

class CapturedMessages::Window final : public CLogUIInterface {
 public:
  Window(CapturedMessages& owner, uint32_t logLimit) : owner_(owner), logLimit_(logLimit) {}

  CFileSpec GetLogFile() const override { return LogFile(); }
  uint32_t GetLogLimit() const override { return logLimit_; }
  void AddLine(const CStr&) override {}
  void Show(bool) override {}

  EMessageAnswer ShowMessage(const CStr& text, EMessageType type, QWidget*) override {
    owner_.messages_.push_back({text, type});
    if (type < EMessageType::YesNo) return EMessageAnswer::Ok;
    if (owner_.answers_.empty()) {
      ADD_FAILURE() << "Unexpected question: " << text;
      return DefaultAnswer(type);
    }
    const EMessageAnswer answer = owner_.answers_.front();
    owner_.answers_.pop_front();
    return answer;
  }

 private:
  CapturedMessages& owner_;
  uint32_t logLimit_;
};

CapturedMessages::CapturedMessages(uint32_t logLimit) {
  GetLogger().AttachUI(std::make_unique<Window>(*this, logLimit));
}

CapturedMessages::~CapturedMessages() {
  EXPECT_TRUE(answers_.empty()) << "An expected question was never asked";
  GetLogger().DetachUI();
}

std::vector<CStr> CapturedMessages::Shown() const {
  std::vector<CStr> texts;
  for (const Message& message : messages_)
    if (message.type != EMessageType::LogOnly) texts.push_back(message.text);
  return texts;
}

int CapturedMessages::Count(TextId id) const {
  return std::ranges::count_if(messages_, [&](const Message& message) { return MatchesText(message.text, id); });
}

bool MatchesText(const CStr& text, TextId id) {
  static const QRegularExpression kDirective(R"(%%|%\d+%|%\|[^|]*\||%[-+#0-9.$]*[a-zA-Z])");
  const QString actual = text.ToQString();
  qsizetype position = 0;
  for (const QString& fixed : CStr(id).ToQString().split(kDirective, Qt::SkipEmptyParts)) {
    position = actual.indexOf(fixed, position);
    if (position < 0) return false;
    position += fixed.size();
  }
  return true;
}

}  // namespace test
