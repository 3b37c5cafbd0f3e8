#include "support/driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include "platform/posted_calls.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/views/base_view.h"

namespace {

constexpr int kSettlePasses = 3;
constexpr int kMostSettlePasses = 10000;

[[noreturn]] void Fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

QString Plain(const QString& caption) { return hand::PlainCaption(caption); }

using hand::Act;

QWidgetList VisibleWidgets() {
  QWidgetList widgets = QApplication::allWidgets();
  widgets.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
  return widgets;
}

/// The tab strip of a document window has an id too, which a form may use for something else.
bool HasId(int id, const QWidget* widget) {
  return form::ControlId(*widget) == id && !qobject_cast<const QTabBar*>(widget);
}

void TurnToPageOf(QWidget* widget) {
  for (QWidget* page = widget; page && !page->isWindow(); page = page->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(page->parent() ? page->parent()->parent() : nullptr);
    if (tabs && tabs->isVisible() && tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
  }
}

void GiveKeyboardTo(QWidget* widget) {
  if (widget->window() != QApplication::activeWindow()) widget->window()->activateWindow();
  Driver::Settle();
}

void SendText(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    const bool isReturn = character == u'\n';
    QKeyEvent press(QEvent::KeyPress, isReturn ? int{Qt::Key_Return} : character.toUpper().unicode(), Qt::NoModifier,
                    isReturn ? QStringLiteral("\r") : QString(character));
    QCoreApplication::sendEvent(widget, &press);
  }
}

void ReplaceText(QWidget* widget, const QString& text) {
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) QTest::keyClick(widget, Qt::Key_Delete);
  SendText(widget, text);
}

void Click(QWidget* widget, const QString& name) {
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (!button) Fail(QStringLiteral("There is no button %1").arg(name));
  GiveKeyboardTo(button);
  if (!button->isEnabled()) Fail(QStringLiteral("Button %1 is disabled").arg(name));
  hand::Click(*button);
}

QAbstractItemModel& ModelOf(QWidget* control) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) return *combo->model();
  auto* view = qobject_cast<QAbstractItemView*>(control);
  if (!view || !view->model()) Fail(QStringLiteral("Control %1 has no items").arg(control->objectName()));
  return *view->model();
}

QModelIndex IndexOf(QWidget* control, int row, int column = 0) {
  const QModelIndex index = ModelOf(control).index(row, column);
  if (!index.isValid())
    Fail(QStringLiteral("Control %1 has no item %2, %3").arg(control->objectName()).arg(row).arg(column));
  return index;
}

int TemplateIdOf(QWidget* widget) {
  const auto* view = dynamic_cast<CKQBaseView*>(widget);
  return view ? view->GetTemplateId() : 0;
}

QString Describe(QWidget& dialog) {
  QStringList texts{dialog.windowTitle()};
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  texts.removeAll(QString());
  return QStringLiteral("form %1, \"%2\"").arg(TemplateIdOf(&dialog)).arg(texts.mid(0, 4).join(QStringLiteral(" | ")));
}

}  // namespace

QString hand::PlainCaption(QString caption) {
  static const QRegularExpression decoration(QStringLiteral("&(?!&)|(\\.\\.\\.|…)?(\\t.*)?$"));
  return caption.remove(decoration).simplified();
}

void hand::Act(const std::function<void()>& action) {
  // Deferred deletion depends on running inside the delivery of an event.
  struct Performer : QObject {
    bool event(QEvent*) override {
      (*action)();
      return true;
    }
    const std::function<void()>* action = nullptr;
  } performer;
  performer.action = &action;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&performer, &event);
  Driver::Settle();
}

void hand::Focus(QWidget& control) {
  GiveKeyboardTo(&control);
  control.setFocus();
  Driver::Settle();
}

void hand::Enter(QWidget& field, const QString& text) {
  Focus(field);
  Act([&] { ReplaceText(field.focusProxy() ? field.focusProxy() : &field, text); });
  Act([] {
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  });
}

void hand::Click(QAbstractButton& button) {
  const QPointer alive(&button);
  Act([&] {
    if (button.focusPolicy() & Qt::ClickFocus) button.setFocus(Qt::MouseFocusReason);
    if (alive) button.click();
  });
}

void hand::Choose(QComboBox& combo, int index) {
  Act([&] {
    combo.setCurrentIndex(index);
    Q_EMIT combo.activated(index);
  });
}

bool hand::EnterCell(QAbstractItemView& grid, const QModelIndex& cell, const QString& text) {
  Focus(grid);
  Act([&] {
    grid.setCurrentIndex(cell);
    if (QApplication::focusWidget() == &grid) grid.edit(cell);
  });
  QWidget* editor = QApplication::focusWidget();
  if (!editor || editor == &grid) return false;
  Act([&] {
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && !combo->isEditable()) {
      combo->setCurrentText(text);
    } else {
      ReplaceText(editor, text);
    }
    grid.setFocus();
  });
  return true;
}

void hand::ToggleCell(QAbstractItemView& grid, const QModelIndex& cell) {
  Focus(grid);
  Act([&] { grid.setCurrentIndex(cell); });
  Act([&] { QTest::keyClick(&grid, Qt::Key_Space); });
}

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

QWidgetList Hands::Scopes() const {
  if (scope_) return {scope_};
  if (QWidget* modal = QApplication::activeModalWidget()) return {modal};
  QWidgetList windows = QApplication::topLevelWidgets();
  if (QWidget* active = QApplication::activeWindow()) windows.prepend(active);
  QWidgetList scopes;
  for (QWidget* window : windows) {
    if (!window->isVisible()) continue;
    const auto* area = window->findChild<QMdiArea*>();
    if (area && area->currentSubWindow()) scopes << area->currentSubWindow();
    scopes << window;
  }
  return scopes;
}

QWidget* Hands::Find(const std::function<bool(QWidget*)>& matches) const {
  for (const QWidget* scope : Scopes()) {
    QWidgetList found = scope->findChildren<QWidget*>();
    found.removeIf([&](QWidget* widget) { return widget->window() != scope->window() || !matches(widget); });
    if (const auto shown = std::ranges::find_if(found, &QWidget::isVisible); shown != found.end()) return *shown;
    for (QWidget* widget : found) {
      TurnToPageOf(widget);
      if (widget->isVisible()) return widget;
    }
  }
  return nullptr;
}

QWidget* Hands::Control(int id) const {
  QWidget* control = Find(std::bind_front(HasId, id));
  if (!control) Fail(QStringLiteral("No control %1 is visible").arg(id));
  return control;
}

QWidget* Hands::Focused(int id) const {
  QWidget* control = Control(id);
  hand::Focus(*control);
  if (!control->isEnabled()) Fail(QStringLiteral("Control %1 is disabled").arg(id));
  return control;
}

bool Hands::IsVisible(int id) const { return Find(std::bind_front(HasId, id)) != nullptr; }

bool Hands::IsChecked(int id) const { return Control<QAbstractButton>(id)->isChecked(); }

bool Hands::IsMarked(int id) const {
  const QColor background = Control(id)->palette().color(QPalette::Base);
  return background == Qt::red || background == Qt::yellow;
}

QString Hands::Text(int id) const { return form::GetControlText(*Control(id)); }

QStringList Hands::Items(int id, int column) const {
  const QAbstractItemModel& model = ModelOf(Control(id));
  QStringList items;
  for (int row = 0; row < model.rowCount(); ++row) items << model.index(row, column).data().toString();
  return items;
}

QString Hands::CellText(int id, int row, int column) const {
  return IndexOf(Control(id), row, column).data().toString().trimmed();
}

QString Hands::StatusText() const {
  QWidget* line = Find([](QWidget* widget) { return widget->objectName() == u"statusLine"; });
  if (!line) Fail(QStringLiteral("No status line is visible"));
  return form::GetControlText(*line);
}

void Hands::Type(int id, const QString& text) const {
  QWidget* control = Focused(id);
  Act([&] { ReplaceText(control->focusProxy() ? control->focusProxy() : control, text); });
}

void Hands::Enter(int id, const QString& text) const { hand::Enter(*Focused(id), text); }

void Hands::Paste(int id, const QString& text) const {
  QApplication::clipboard()->setText(text);
  Key(id, Qt::Key_A, Qt::ControlModifier);
  Key(id, Qt::Key_V, Qt::ControlModifier);
}

void Hands::EnterCell(int id, int row, int column, const QString& text) const {
  Focused(id);
  auto* grid = Control<QAbstractItemView>(id);
  if (!hand::EnterCell(*grid, IndexOf(grid, row, column), text))
    Fail(QStringLiteral("Cell %1, %2 of grid %3 cannot be edited").arg(row).arg(column).arg(id));
}

void Hands::ClickCell(int id, int row, int column) const {
  Focused(id);
  auto* grid = Control<QAbstractItemView>(id);
  const QModelIndex cell = IndexOf(grid, row, column);
  if (cell == grid->currentIndex()) return;  // A second click would start an edit.
  grid->scrollTo(cell);
  Act([&] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center()); });
}

void Hands::ToggleCell(int id, int row, int column) const {
  Focused(id);
  auto* grid = Control<QAbstractItemView>(id);
  hand::ToggleCell(*grid, IndexOf(grid, row, column));
}

bool Hands::IsCellMarked(int id, int row, int column) const {
  return IndexOf(Control(id), row, column).data(Qt::BackgroundRole).value<QColor>() == Qt::red;
}

void Hands::Key(int id, Qt::Key key, Qt::KeyboardModifiers modifiers) const {
  QWidget* control = Focused(id);
  Act([&] { QTest::keyClick(control, key, modifiers); });
}

void Hands::Press(int id) const { Click(Control(id), QString::number(id)); }

void Hands::Press(const QString& caption) const {
  const auto matches = [&](QWidget* widget) {
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    return button && Plain(button->text().isEmpty() ? button->toolTip() : button->text()) == Plain(caption);
  };
  Click(Find(matches), caption);
}

void Hands::SetChecked(int id, bool checked) const {
  if (IsChecked(id) != checked) Press(id);
}

void Hands::Choose(int id, const QString& item) const {
  // Opening its list is what makes a combo box of files look for new ones.
  if (auto* combo = qobject_cast<QComboBox*>(Focused(id))) {
    Act([&] {
      combo->showPopup();
      combo->hidePopup();
    });
  }
  const QStringList items = Items(id);
  const auto found = std::ranges::find(items, Plain(item), Plain);
  if (found == items.end())
    Fail(QStringLiteral("Control %1 offers no \"%2\", only: %3").arg(id).arg(item, items.join(u'|')));
  Choose(id, static_cast<int>(found - items.begin()));
}

void Hands::Choose(int id, int index) const {
  QWidget* control = Focused(id);
  const QModelIndex item = IndexOf(control, index);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return hand::Choose(*combo, index);
  auto* view = static_cast<QAbstractItemView*>(control);
  view->scrollTo(item);
  Act([&] {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      (view->visualRect(item) & view->viewport()->rect()).center());
  });
}

void Hands::DoubleClick(int id, int index) const {
  Choose(id, index);
  auto* view = Control<QAbstractItemView>(id);
  const QPoint place = (view->visualRect(IndexOf(view, index)) & view->viewport()->rect()).center();
  Act([&] { QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, place); });
}

void Hands::ToggleItem(int id, int index) const {
  Choose(id, index);
  Key(id, Qt::Key_Space);
}

void Hands::SelectTab(const QString& title) const {
  const auto indexIn = [&](QWidget* widget) {
    const auto* bar = qobject_cast<QTabBar*>(widget);
    for (int index = 0; bar && index < bar->count(); ++index) {
      if (Plain(bar->tabText(index)) == Plain(title)) return index;
    }
    return -1;
  };
  auto* bar = static_cast<QTabBar*>(Find([&](QWidget* widget) { return indexIn(widget) >= 0; }));
  if (!bar) Fail(QStringLiteral("There is no tab \"%1\"").arg(title));
  Act([&] { bar->setCurrentIndex(indexIn(bar)); });
}

QFileDialog* Hands::FileDialog() const {
  const QWidget* name = Find([](const QWidget* widget) { return widget->objectName() == u"fileNameEdit"; });
  auto* dialog = name ? qobject_cast<QFileDialog*>(name->window()) : nullptr;
  if (!dialog) Fail(QStringLiteral("No file dialog is open"));
  // Qt reads the folder on a thread of its own.
  const auto* files = dialog->findChild<QFileSystemModel*>();
  const QDir folder = dialog->directory();
  const auto expected = folder.entryList(files->nameFilters(), files->filter()).size();
  const auto isRead = [&] { return files->rowCount(files->index(folder.path())) >= expected; };
  if (!QTest::qWaitFor(isRead)) Fail(QStringLiteral("The file dialog does not list ") + folder.path());
  Driver::Settle();
  return dialog;
}

void Hands::ChooseFile(const QString& path) const {
  QFileDialog* dialog = FileDialog();
  Act([&] {
    dialog->findChild<QTreeView*>()->clearSelection();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
  });
  Act([&] { static_cast<QDialog*>(dialog)->accept(); });
}

void Hands::ChooseFiles(const QStringList& names) const {
  SelectFiles(names);
  Act([&] { static_cast<QDialog*>(FileDialog())->accept(); });
}

void Hands::SelectFiles(const QStringList& names) const {
  QFileDialog* dialog = FileDialog();
  auto* list = dialog->findChild<QTreeView*>();
  list->clearSelection();
  for (const QString& name : names) {
    const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
    const QModelIndexList found = list->model()->match(first, Qt::DisplayRole, name, 1, Qt::MatchExactly);
    if (found.isEmpty()) Fail(QStringLiteral("The file dialog does not list ") + name);
    list->scrollTo(found.front());
    const QPoint place = list->visualRect(found.front()).center();
    Act([&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, place); });
  }
}

void Hands::ChooseFileType(const QString& text) const {
  auto* types = FileDialog()->findChild<QComboBox*>("fileTypeCombo");
  // An entry for all types mentions each of them, and comes first.
  int index = types->count() - 1;
  while (index >= 0 && !types->itemText(index).contains(text)) --index;
  if (index < 0) Fail(QStringLiteral("The file dialog offers no type ") + text);
  Act([&] {
    types->setCurrentIndex(index);
    Q_EMIT types->activated(index);
    Q_EMIT types->textActivated(types->currentText());
  });
}

QString Hands::ChooseProposedFile() const {
  const QFileDialog* dialog = FileDialog();
  const QString path = dialog->directory().filePath(dialog->findChild<QLineEdit*>("fileNameEdit")->text());
  ChooseFile(path);
  return path;
}

QStringList Hands::ListedFiles(int column) const {
  const QFileDialog* dialog = FileDialog();
  const auto* list = dialog->findChild<QTreeView*>();
  QStringList texts;
  for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
    const QModelIndex name = list->model()->index(row, 0, list->rootIndex());
    if (QFileInfo(dialog->directory(), name.data().toString()).isDir()) continue;
    texts << name.siblingAtColumn(column).data().toString();
  }
  return texts;
}

Driver::Driver() {
  qApp->installEventFilter(this);
  form::SetProblemHandler([](const QString& problem) { ADD_FAILURE() << problem.toStdString(); });
}

Driver::~Driver() {
  form::SetProblemHandler({});
  EXPECT_TRUE(expected_.empty()) << "An expected dialog did not open";
  for (const CLogger::SPendingMessage& message : GetLogger().TakePendingMessages()) {
    EXPECT_LT(message.type, EMessageType::Error) << "Unexpected message: " << message.text;
  }
}

QWidget* Driver::FindView(int templateId) {
  const QWidgetList widgets = VisibleWidgets();
  const auto found = std::ranges::find(widgets, templateId, TemplateIdOf);
  return found == widgets.end() ? nullptr : *found;
}

QWidget* Driver::FindWindow(const QString& title) {
  QWidget* found = nullptr;
  for (QWidget* widget : VisibleWidgets()) {
    if (!widget->windowTitle().contains(title)) continue;
    if (qobject_cast<QMdiSubWindow*>(widget)) return widget;  // A maximised one also lends the main window its title.
    if (widget->isWindow()) found = widget;
  }
  return found;
}

void Driver::Show(QWidget* window) {
  window->show();
  GiveKeyboardTo(window);
}

bool Driver::Close(QWidget* window) {
  const QPointer alive(window);
  Act([&] { window->close(); });
  return !alive || !alive->isVisible();
}

QAction* Driver::FindMenuItem(const QStringList& path) {
  QList<QAction*> actions;
  for (QWidget* widget : VisibleWidgets()) {
    if (qobject_cast<QMenuBar*>(widget)) actions << widget->actions();
  }
  QAction* item = nullptr;
  for (const QString& caption : path) {
    if (item) {
      if (!item->menu()) return nullptr;
      Q_EMIT item->menu()->aboutToShow();
      actions = item->menu()->actions();
    }
    const auto found = std::ranges::find_if(
        actions, [&](const QAction* action) { return action->isVisible() && Plain(action->text()) == Plain(caption); });
    if (found == actions.end()) return nullptr;
    item = *found;
  }
  return item;
}

bool Driver::IsMenuEnabled(const QStringList& path) {
  for (int depth = 1; depth <= path.size(); ++depth) {
    const QAction* item = FindMenuItem(path.first(depth));
    if (!item) Fail(QStringLiteral("There is no menu item %1").arg(path.join(u'/')));
    if (!item->isEnabled()) return false;
  }
  return true;
}

void Driver::Menu(const QStringList& path) {
  if (!IsMenuEnabled(path)) Fail(QStringLiteral("Menu item %1 is disabled").arg(path.join(u'/')));
  Act([&] { FindMenuItem(path)->trigger(); });
}

void Driver::OnDialog(int templateId, std::function<void()> answer) {
  expected_.push_back({templateId, std::move(answer)});
}

void Driver::OnMessage(TextId text, const QString& button) {
  OnDialog([this, text, button] {
    QWidget& box = *QApplication::activeModalWidget();
    const auto shows = [&](const QLabel* label) { return test::MatchesText(label->text(), text); };
    EXPECT_TRUE(std::ranges::any_of(box.findChildren<QLabel*>(), shows))
        << "Expected text " << TextNumber(text) << " in " << Describe(box).toStdString();
    Press(button);
  });
}

bool Driver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const bool isWindow = widget->isWindow() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip;
  const bool isPage = TemplateIdOf(widget) != 0 && !widget->isWindow();
  if (isWindow || isPage || qobject_cast<QMdiSubWindow*>(widget)) {
    const auto handle = [this, shown = QPointer(widget)] {
      if (shown && shown->isVisible()) OnShown(*shown);
    };
    QMetaObject::invokeMethod(this, handle, Qt::QueuedConnection);
  }
  return false;
}

void Driver::OnShown(QWidget& window) {
  const int templateId = TemplateIdOf(&window);
  QWidget* frame = &window;
  while (!frame->isWindow() && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
  Screenshot(templateId != 0 ? QString::number(templateId) : window.windowTitle().right(30), frame);

  const QPointer dialog(qobject_cast<QDialog*>(&window));
  if (!dialog || !dialog->isModal()) return;
  try {
    if (expected_.empty() && otherDialogs_) {
      GiveKeyboardTo(dialog);
      const std::function<void()> answer = otherDialogs_;
      answer();
      if (dialog && dialog->isVisible()) Fail(QStringLiteral("Still open after its answer: ") + Describe(window));
      return;
    }
    if (expected_.empty()) Fail(QStringLiteral("Unexpected dialog: ") + Describe(window));
    const ExpectedDialog next = std::move(expected_.front());
    expected_.pop_front();
    if (next.templateId != 0 && next.templateId != templateId) {
      Fail(QStringLiteral("Expected form %1, but got %2").arg(next.templateId).arg(Describe(window)));
    }
    GiveKeyboardTo(dialog);
    next.answer();
    if (dialog && dialog->isVisible()) Fail(QStringLiteral("Still open after its answer: ") + Describe(window));
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
    if (dialog) dialog->QDialog::done(QDialog::Rejected);
  }
}

void Driver::Settle() {
  for (int pass = 0; pass < kSettlePasses || (HasPostedCalls() && pass < kMostSettlePasses); ++pass) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Driver::Advance(int milliseconds) {
  test::Clock().Advance(milliseconds);
  Settle();
}

bool Driver::AdvanceUntil(const std::function<bool()>& done, int limitMilliseconds, int step) {
  for (int passed = 0; !done(); passed += step) {
    if (passed >= limitMilliseconds) return false;
    Advance(step);
  }
  return true;
}

void Driver::Screenshot(const QString& name, QWidget* window) {
  const QString folder = qEnvironmentVariable("TARVEX_SCREENSHOTS");
  if (!window) window = QApplication::activeWindow();
  if (folder.isEmpty() || !window) return;
  static int count = 0;
  static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9.-]+"));
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  QString file =
      QString::asprintf("%s.%s-%02d-", test->test_suite_name(), test->name(), ++count) + name + QStringLiteral(".png");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QDir().mkpath(folder);
  window->grab().save(QDir(folder).filePath(file.replace(unsafe, QStringLiteral("_"))));
}
