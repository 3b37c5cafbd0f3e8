#include "foundation/str.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include "foundation/format.h"
#include "platform/texts.h"
#include "support/environment.h"
#include "texts/messages.h"

using test::Hex;

TEST(Str, HasItsStreamForm) {
  const std::pair<CStr, const char*> kCases[] = {
      {L"", "E0 0100 00000000"},
      {L"abc", "E0 0100 08000000 6100 6200 6300 0000"},
      {L"µ\U0001D4AB", "E0 0100 08000000 B500 35D8 ABDC 0000"},
  };
  for (const auto& [text, bytes] : kCases) {
    EXPECT_EQ(test::BytesOf(text), Hex(bytes));
    EXPECT_EQ(text.GetStreamSize(), Hex(bytes).size());
    CStr read = L"old";
    EXPECT_TRUE(test::ReadAll(read, Hex(bytes)));
    EXPECT_EQ(read, text);
  }
}

TEST(Str, ReadsTheOlderFormAndRefusesCountsBeyondTheStream) {
  CStr text;
  EXPECT_TRUE(test::ReadAll(text, Hex("68577605 03000000 61 B3 80 00")));
  EXPECT_EQ(text, L"a³€");
  EXPECT_TRUE(test::ReadAll(text, Hex("01020304")));
  EXPECT_EQ(text, L"");
  EXPECT_FALSE(test::ReadAll(text, Hex("E0 0100 FEFFFFFF 6100")));
  EXPECT_FALSE(test::ReadAll(text, Hex("68577605 FFFFFFFF 61")));
}

TEST(Str, TakesNullPointersAndIndicesOutOfRange) {
  const wchar_t* null = nullptr;
  const CStr text = L"abcdef";
  EXPECT_EQ(text + null, L"");
  EXPECT_FALSE(text == null || text < null || text > null);
  EXPECT_EQ(text.Find(null), -1);
  EXPECT_EQ(text.Mid(1, 2), L"bc");
  EXPECT_EQ(text.Mid(4, 5), L"bcdef");
  EXPECT_EQ(text.GetAt(6), 0);
  EXPECT_EQ(CStr(L"abca").ReverseFind(L'a'), 3);
  EXPECT_EQ(CStr(L"abca").ReverseFind(L'a', 4), -1);
}

TEST(Str, Replaces) {
  CStr text = L"aXaXa";
  EXPECT_EQ(text.Replace(L"a", L""), -1);
  EXPECT_EQ(text.Replace(L"a", L"b", 2), 2);
  EXPECT_EQ(text, L"aXbXb");

  text = L"a****b";
  EXPECT_EQ(text.ReplaceAll(L"**", L"*"), 2);
  EXPECT_EQ(text, L"a*b");
  EXPECT_EQ(text.ReplaceAll(L"*", L"**"), 1);
  EXPECT_EQ(text, L"a**b");
}

TEST(Format, ForgivesWrongArgumentsAndKeepsThePointInLiterals) {
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(CStr(MakeFormat(L"%s: %.2f %03d") % L"x" % 1.5 % uint8_t{7} % 9), L"x: 1.50 007");
  EXPECT_EQ(CStr(MakeFormat(L"%2% %1% %") % L'a').Trim().Left(1), L"a");
  EXPECT_TRUE(CStr(LoadFormat(text::SystemError) % 1.5).StartsWith(L"1,5"));
}

// Every text goes through the formatter somewhere, so a "%" that is meant as a sign must read "%%" (or end the text),
// or the formatter eats it and the characters after it, and the text prints wrong: "Weight % (M" once printed
// "Weight 28.01M". The grids fill "%min", "%max" and "%Unit" themselves, before any formatting.
TEST(Format, FindsNoStrayDirectiveInAnyText) {
  static const QRegularExpression kDirective(
      R"(%(%|[1-9][0-9]*%|min|max|Unit|([1-9][0-9]*\$)?[-+#0]*[0-9]*(\.[0-9]+)?l?[sdifgeExXuc]))");
  constexpr wchar_t kArgument[] = L"\x2039#\x203A";  // Shows where an argument went.
  int checked = 0;
  for (uint32_t number = 1; number < 100'000; ++number) {
    if (!HasText(TextId{number})) continue;
    ++checked;
    const QString wording = QString::fromStdWString(std::wstring(LoadText(TextId{number})));
    // The literal pieces between the directives, in order.
    QStringList literals;
    qsizetype from = 0;
    bool stray = false;
    while (true) {
      const qsizetype sign = wording.indexOf('%', from);
      if (sign < 0 || sign == wording.size() - 1) {
        literals << wording.mid(from);
        break;
      }
      const QRegularExpressionMatch match = kDirective.match(wording, sign, QRegularExpression::NormalMatch,
                                                             QRegularExpression::AnchorAtOffsetMatchOption);
      if (!match.hasMatch()) {
        stray = true;
        break;
      }
      literals << wording.mid(from, sign - from) + (match.captured(1) == "%" ? "%" : "");
      from = match.capturedEnd();
    }
    EXPECT_FALSE(stray) << number << ": " << wording.toStdString();
    if (stray || wording.contains("%min") || wording.contains("%max") || wording.contains("%Unit")) continue;

    Format format = LoadFormat(TextId{number});
    for (int i = 0; i < 9; ++i) format % CStr(kArgument);
    const QString formatted = QString::fromStdWString(format.Text());
    qsizetype at = 0;
    for (const QString& literal : literals) {
      const qsizetype found = formatted.indexOf(literal, at);
      EXPECT_GE(found, 0) << number << ": \"" << literal.toStdString() << "\" is lost in " << formatted.toStdString();
      if (found >= 0) at = found + literal.size();
    }
  }
  EXPECT_GT(checked, 1000);
}
