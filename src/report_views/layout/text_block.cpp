#include "report_views/layout/text_block.h"

#include "report_model/items/report_text_data.h"
#include "report_views/layout/report_canvas.h"

TextBlock::TextBlock(const CReportTextData& text, const Typeface& face, double width)
    : face_(face), lines_(face.Wrap(PrintableText(text.GetText()), width)), alignment_(text.GetAlignment()) {}

double TextBlock::LeastRoom() const {
  // A bold text heads what follows, and must not be the last thing on its sheet.
  constexpr int kLinesUnderAHeading = 6;
  return LineHeight() * (face_.Font().bold() ? kLinesUnderAHeading : std::min(LineCount(), 2));
}

void TextBlock::Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF&) const {
  face_.Draw(canvas.Painter(), slice.rect, lines_.sliced(slice.firstLine, slice.endLine - slice.firstLine), alignment_);
}
