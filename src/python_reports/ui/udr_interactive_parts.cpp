#include "python_reports/ui/udr_interactive_parts.h"

#include <QLabel>

#include "chemisorption_reports/ui/interactive.h"
#include "python_reports/udr_report_items.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_options_table.h"
#include "texts/chem_reports.h"
#include "texts/python_reports.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

constexpr int kInteractiveFormId = 2542;

const Template kInteractiveForm{kInteractiveFormId, L"User-Defined Report", [] {
                                  return Column{Host{CInteractive::kPanesControl}.Chars(110).Lines(32).Wide().Tall()};
                                }};

}  // namespace

const form::Template& UDRInteractiveForm() { return kInteractiveForm; }

const SUDRGraph* FindScriptGraph(const SUDROutput& output, int number) {
  for (const SUDROutputItem& item : output.items) {
    if (item.graph && number-- == 0) return item.graph.get();
  }
  return nullptr;
}

const SUDRSummarySection* FindScriptSection(const SUDROutput& output) {
  for (const SUDROutputItem& item : output.items) {
    if (item.summary) return item.summary->sections.empty() ? nullptr : &item.summary->sections.front();
  }
  return nullptr;
}

QWidget* MakeScriptMessage(const CStr& message) {
  auto* label = new QLabel(message.ToQString());
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setFrameShape(QFrame::StyledPanel);
  return label;
}

void FillScriptValueList(CReportOptionsTable& values, const SUDROutput& output, bool packagesMissing) {
  const SUDRSummarySection* section = FindScriptSection(output);
  // The list is headed by the name of the section that it shows.
  values.GetItem()->SetTitle(section && !section->name.IsEmpty() ? section->name : CStr(text::ResultsTitle));
  if (section) {
    SUDRSummaryToValueList(*section, values);
    return;
  }
  values.AddRow({}, packagesMissing ? text::PythonPackagesMissing : text::ScriptMadeNoSummary);
  for (const SUDROutputItem& item : output.items) {
    if (item.error) values.AddRow({}, item.error->combined);
  }
}
