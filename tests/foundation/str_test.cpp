#include "foundation/str.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "foundation/format.h"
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
