#include "report_views/report_frame.h"

#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>

#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_views/layout/page_layout.h"
#include "report_views/output/report_file.h"
#include "report_views/plotting.h"
#include "report_views/windows/report_type_win.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/report_views.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/menus/icons.h"

namespace {

/// The page list is as wide as its longest name, from this width up to half the width of a page.
constexpr int kListWidth = 220;
constexpr int kClientHeight = 900;
constexpr int kBarMargin = 6;
constexpr std::array kZoomPercents{50, 75, 100, 125, 150, 200};

template <class Widget>
Widget* Named(Widget* widget, int id) {
  widget->setObjectName(QString::number(id));
  return widget;
}

/// A report opens a title bar's height below and to the right of the newest one still shown, and gives up what it
/// needs of its height for that, so that the reports of a run stand cascaded. Once a third of the work area is used
/// up so, the next one starts again at the top.
void Cascade(QMdiSubWindow& frame) {
  QMdiArea* area = frame.mdiArea();
  if (!area) return;
  QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
  windows.removeIf([&](QMdiSubWindow* window) {
    return window == &frame || window->isHidden() || window->isMinimized() || window->isMaximized() ||
           !dynamic_cast<CReportFrame*>(window);
  });
  if (windows.isEmpty()) return;
  const int step = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
  const QSize room = area->maximumViewportSize();
  QPoint place = windows.last()->pos() + QPoint(step, step);
  if (3 * place.x() > room.width() || 3 * place.y() > room.height()) place = {};
  frame.resize(frame.size().boundedTo(QSize(room.width() - place.x(), room.height() - place.y())));
  frame.move(place);
}

bool MayWriteFiles() {
  const auto& allowed = GetReportHooks().mayWriteReportFiles;
  return !IsOptionSet(EOption::LogonAndAudit) || !allowed || allowed();
}

/// Lets a zoomed graph go back to the ranges that the report gave it.
void SaveGraphRanges(const CReportModel& model) {
  for (const auto& page : model.GetPages()) {
    for (const auto& item : page->GetItems()) {
      if (auto* graph = dynamic_cast<CReportGraphData*>(item.get())) graph->UpdateAxes();
    }
  }
}

}  // namespace

/// All that the frame holds.
class CReportFrame::Panel final : public QWidget, public CKQFrameInterface {
 public:
  explicit Panel(CReportFrame& frame) : QWidget(frame.GetFrameWidget()), CKQFrameInterface(&frame), frame_(frame) {
    auto* splitter = new QSplitter;
    splitter->addWidget(MakePageList());
    splitter->addWidget(frame.pageWin_);
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(1, false);
    listWidth_ = FittingListWidth(frame.pageWin_->sizeHint().width() / 2);
    splitter->setSizes({listWidth_, frame.pageWin_->sizeHint().width()});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(splitter, 1);
    column->addLayout(MakeBar());
  }

  QWidget* GetWnd() override { return this; }
  bool CanTakeFocus() override { return true; }
  void Activate() override { list_->setFocus(); }
  int ListWidth() const { return listWidth_; }

 private:
  QWidget* MakePageList() {
    list_ = Named(new QListWidget, PageList);
    list_->setAccessibleName(QStringLiteral("Pages"));
    // A name stands on one line; one that a narrowed list cuts short is whole in its tip.
    list_->setSpacing(2);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const auto& page : frame_.model_->GetPages()) {
      auto* item = new QListWidgetItem(page->GetName().ToQString(), list_);
      item->setToolTip(item->text());
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { frame_.ShowPage(row); });
    list_->setCurrentRow(0);
    return list_;
  }

  QLayout* MakeBar() {
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(kBarMargin, kBarMargin, kBarMargin, kBarMargin);
    bar->setSpacing(kBarMargin);
    const auto addButton = [&](int id, const char* caption, std::function<void()> action) {
      auto* button = Named(new QPushButton(QString::fromLatin1(caption)), id);
      connect(button, &QPushButton::clicked, this, std::move(action));
      bar->addWidget(button);
      return button;
    };
    addButton(PrintButton, "&Print...", [this] { frame_.Print(); });
    addButton(SaveAsButton, "Save &As...", [this] { frame_.SaveAs(); })->setEnabled(MayWriteFiles());
    bar->addStretch();

    auto* zoom = Named(new QComboBox, Zoom);
    for (const int percent : kZoomPercents) zoom->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    zoom->setCurrentIndex(zoom->findData(1.0));
    connect(zoom, &QComboBox::currentIndexChanged, this,
            [this, zoom] { frame_.pageWin_->SetZoom(zoom->currentData().toDouble()); });
    auto* label = new QLabel(QStringLiteral("&Zoom:"));
    label->setBuddy(zoom);
    bar->addWidget(label);
    bar->addWidget(zoom);
    bar->addSpacing(2 * kBarMargin);
    addButton(CloseButton, "&Close", [this] { frame_.PostClose(); });
    return bar;
  }

  /// The width at which the list shows every name whole beside its scroll bar, within `widest`.
  int FittingListWidth(int widest) const {
    const QStyle& style = *list_->style();
    const int textMargin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    int name = 0;
    for (int row = 0; row < list_->count(); ++row)
      name = std::max(name, list_->fontMetrics().horizontalAdvance(list_->item(row)->text()));
    const int needed = name + 2 * textMargin + 2 * list_->spacing() + 2 * list_->frameWidth() +
                       style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_) + 1;
    return std::clamp(needed, kListWidth, std::max(kListWidth, widest));
  }

  CReportFrame& frame_;
  QListWidget* list_ = nullptr;
  int listWidth_ = kListWidth;
};

CReportFrame::CReportFrame(std::unique_ptr<CReportModel> model, const CFileSpec& source)
    : model_(std::move(model)), source_(source) {}

CReportFrame::~CReportFrame() = default;

bool CReportFrame::InitFrame() {
  if (!model_ || model_->GetPages().empty()) return false;
  SaveGraphRanges(*model_);
  CountSheets();
  const CStr title = !model_->GetTitle().IsEmpty() ? model_->GetTitle() : source_.GetFileName();
  setWindowTitle((title.IsEmpty() ? CStr(text::UntitledReport) : title).ToQString());
  setWindowIcon(LoadIcon(icon::Document));

  pageWin_ = Named(new CReportTypeWin(CReportTypeWin::ELayout::Sheets), Sheets);
  auto* panel = new Panel(*this);
  ClientLayout()->addWidget(panel);
  AddChild(panel);
  SetCurrentChild(panel);
  if (CMainFrameBase* mainFrame = GetMainFrame()) mainFrame->RegisterReportFrame(this);

  ResizeClient({panel->ListWidth() + pageWin_->sizeHint().width() + kBarMargin, kClientHeight});
  Cascade(*this);
  show();
  return true;
}

void CReportFrame::OnDestroyFrame() {
  if (CMainFrameBase* mainFrame = GetMainFrame()) mainFrame->UnregisterReportFrame(this);
}

void CReportFrame::CountSheets() {
  firstSheets_ = {1};
  for (const auto& page : model_->GetPages()) {
    firstSheets_.push_back(firstSheets_.back() + PageLayout(*page, GetDefaultSheetSize()).GetSheetCount());
  }
}

void CReportFrame::ShowPage(int index) {
  if (index < 0) return;
  pageWin_->SetPage(model_->GetPages()[index].get());
  pageWin_->SetNumbering(firstSheets_[index], firstSheets_.back() - 1);
}

void CReportFrame::Print() {
  const QPointer alive(this);
  const std::unique_ptr<ChosenPrinter> printer = Plotting().ChoosePrinter(
      *model_, window(), firstSheets_.back() - 1, MayWriteFiles(), PrintFile().GetPath().ToQString());
  if (!printer || !alive) return;
  printer->Print(*model_, printer->CurrentPageOnly() ? pageWin_->GetLinked() : nullptr);
}

CStr CReportFrame::FileBaseName() const {
  return source_.GetBaseName().IsEmpty() ? CStr(text::UntitledReport) : source_.GetBaseName();
}

CFileSpec CReportFrame::PrintFile() const {
  CFileSubsystem* files = GetFileSubsystem();
  CFileSpec file = files ? files->GetDirectory(EDirectoryKind::Start).path : source_;
  file.SetFileName(FileBaseName() + L".pdf");
  return file;
}

void CReportFrame::SaveAs() {
  CFileSelectorOptions options = *FindFileSelectorKind(ESelectorKind::Save);
  options.title = text::SaveReportTitle;
  options.overwritePrompt = true;
  CFileSubsystem* files = GetFileSubsystem();
  CFileSelector selector(options, CFileSpec(FileBaseName() + L".REP"),
                         files ? &files->GetDirectory(EDirectoryKind::Start) : nullptr, 0, {}, window());
  for (const EFileType type : {EFileType::Report, EFileType::Pdf, EFileType::Spreadsheet, EFileType::Text}) {
    selector.AddFileTypeFilter(type);
  }
  selector.GetFilterList().Add(text::DataExchangeFileType, L"*.ECD");
  const QPointer alive(this);
  if (!selector.Run() || !alive) return;

  const CFileSpec file(selector.GetSelectedPath());
  // A slip in the selector must not put a report in the place of a sample.
  if (!IsReportFileName(file)) return CMsgBox::Error(LoadFormat(text::NotAReportFileName) % file.GetFileName());
  if (SaveReport(*model_, file)) source_ = file;
}
