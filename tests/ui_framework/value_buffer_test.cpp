#include "ui_framework/value_buffer.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ValueBuffer, ShrinkingForgetsValuesAndTheFormatPrintsThem) {
  CValueBuffer buffer(5);
  buffer.At(1) = buffer.At(4) = 1.5;
  buffer.Grow(2);
  EXPECT_EQ(buffer.Get(4), 0);
  buffer.Grow(5);
  EXPECT_EQ(buffer.Get(4), 0);

  std::ostringstream out;
  buffer.ApplyFormat(out);
  out << buffer.Get(1);
  buffer.SetFormat(CValueBuffer::ENotation::Scientific, 11, 4);
  buffer.ApplyFormat(out);
  out << buffer.Get(1);
  EXPECT_EQ(out.str(), "    1.5000 1.5000e+00");
}
