#include "ui_framework/files/file_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

#include "foundation/msg_box.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_types.h"
#include "platform/file_system.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/folder_memory.h"

namespace {

constexpr int kWidthChars = 105;
constexpr int kHeightLines = 28;
constexpr int kPlacesChars = 18;
constexpr int kColumnChars[CDataFileModel::ColumnCount] = {32, 13, 14, 18};

bool HasItemFilter(const CFileSelectorOptions& options) {
  return !options.IsSaving() && options.kind != ESelectorKind::Open && options.kind != ESelectorKind::Convert;
}

QString NameFilterOf(const CFileFilterList::SFilter& type) {
  QStringList patterns;
  for (const CStr& pattern : type.Patterns()) patterns << (pattern == L"*.*" ? "*" : pattern.ToQString());
  return QString("%1 (%2)").arg(type.description.IsEmpty() ? "Files" : type.description.ToQString(),
                                patterns.join(' '));
}

/// The file that differs from `path` at most in the case of its extension; `path` when there is none.
CFileSpec ExistingSpelling(const CFileSpec& path) {
  if (path.Exists()) return path;
  for (const SFileStatus& entry : ListFolder(path.GetDirectory())) {
    const CFileSpec other = path.WithFileName(entry.name);
    if (other.GetBaseName() == path.GetBaseName() && other.HasSameExtension(path)) return other;
  }
  return path;
}

bool BelongsToOtherFamily(const CFileSpec& path) {
  CFileLocations* locations = CFileLocations::Get();
  if (!locations) return false;
  const CFileManager& manager = locations->GetFileManager();
  return !manager.GetCreatorName(subset_type::GasAdsSample).IsEmpty() &&
         !manager.GetCreatorName(subset_type::ChemSample).IsEmpty() && locations->IsFileOpenMode2(path);
}

}  // namespace

CTVXFileDialog::CTVXFileDialog(QWidget* parent, const CFileSelectorOptions& options, CFileFilterList& types,
                               const CKQFileFilter& filter, const CFileSpec& start)
    : QFileDialog(parent), options_(options), types_(types), filter_(filter) {
  setOption(DontUseNativeDialog);
  nameBox_ = findChild<QLineEdit*>("fileNameEdit");
  details_ = findChild<QTreeView*>("treeView");

  // This class makes all checks itself, so Qt is told to take any name.
  setFileMode(AnyFile);
  setAcceptMode(options.IsSaving() ? AcceptSave : AcceptOpen);
  CDataFileModel::Predicate shows;
  if (HasItemFilter(options)) {
    shows = [&types, &filter](const CFileSpec& path, const SFileIdentity& file) {
      return types.Matches(path) && filter.IncludeItem(file);
    };
  }
  setProxyModel(new CDataFileModel(std::move(shows), this));
  if (options.multiSelect) {
    details_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    findChild<QListView*>("listView")->setSelectionMode(QAbstractItemView::ExtendedSelection);
    KeepFoldersOutOfSeveralFiles();
  }
  FollowWhatTheUserDidLast();

  if (!options.title.IsEmpty()) setWindowTitle(options.title.ToQString());
  const CStr okCaption = options.IsSaving() ? text::SelectorSaveButton : options.okCaption;
  if (!okCaption.IsEmpty()) setLabelText(Accept, okCaption.ToQString());
  SetUpTypes();
  SetUpPlaces();
  SetUpColumns();
  setDirectory(start.GetDirectory().ToQString());
  if (!start.HasWildcards() && !start.GetBaseName().IsEmpty()) {
    selectFile(start.GetFileName().ToQString());
    nameBox_->setText(start.GetFileName().ToQString());
  }
}

// A choice of several items takes their files alone (see `accept`), while the button is greyed or named "Open" after
// the first selected item. So a selection that holds a file holds no folder: neither a listed one nor the listed folder
// itself, which an emptied name box selects unseen. Qt sets the button anew when the name box changes; the box shows
// the files alone, which have not changed, so it is told.
void CTVXFileDialog::KeepFoldersOutOfSeveralFiles() {
  QItemSelectionModel* selection = findChild<QListView*>("listView")->selectionModel();
  connect(selection, &QItemSelectionModel::selectionChanged, this, [this, selection] {
    QItemSelection folders;
    bool anyFile = false;
    for (const QModelIndex& row : selection->selectedRows()) {
      if (QFileInfo(row.data(QFileSystemModel::FilePathRole).toString()).isDir()) {
        folders.select(row, row);
      } else {
        anyFile = true;
      }
    }
    if (!anyFile || folders.isEmpty()) return;
    selection->select(folders, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    // While the name box has the keyboard, Qt sets the button at every change of the selection.
    if (!nameBox_->hasFocus()) Q_EMIT nameBox_->textChanged(nameBox_->text());
  });
}

// While the user types, Qt selects the listed files that the name box names so far; the selection then stands for
// the name box and can lag behind it, such as a first name of several. The user's last act decides instead: typing
// in the name box, or choosing in the list, which Qt shows in the name box.
void CTVXFileDialog::FollowWhatTheUserDidLast() {
  connect(nameBox_, &QLineEdit::textEdited, this, [this] { typedLast_ = true; });
  // Both views of the list share this selection.
  connect(findChild<QListView*>("listView")->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!nameBox_->hasFocus()) typedLast_ = false;
  });
}

QStringList CTVXFileDialog::TypedPaths() const {
  const QString text = nameBox_->text();
  QStringList names;
  if (!text.contains('"')) {
    names << text;
  } else {
    // The names stand between the quotes: every second piece of the text.
    const QStringList pieces = text.split('"');
    for (qsizetype at = 1; at < pieces.size(); at += 2) names << pieces[at];
  }
  QStringList paths;
  for (const QString& name : std::as_const(names)) {
    if (name.trimmed().isEmpty()) continue;
    const bool isHome = (name == "~" || name.startsWith("~/")) && !directory().exists(name);
    paths << (isHome ? QDir::homePath() + name.mid(1) : directory().absoluteFilePath(name));
  }
  return paths;
}

// Qt keeps the places for all programs of the user, who should not find this program's there.
CTVXFileDialog::~CTVXFileDialog() { setSidebarUrls(usersPlaces_); }

void CTVXFileDialog::SetUpTypes() {
  QStringList names;
  for (const CFileFilterList::SFilter& type : types_.GetFilters()) names << NameFilterOf(type);
  if (names.isEmpty()) return;
  setNameFilters(names);
  selectNameFilter(names.value(types_.GetCurrentIndex() - 1));
  connect(this, &QFileDialog::filterSelected, this, &CTVXFileDialog::OnTypeChange);
}

int CTVXFileDialog::GetTypeIndex() const { return findChild<QComboBox*>("fileTypeCombo")->currentIndex(); }

void CTVXFileDialog::OnTypeChange() {
  const std::vector<CStr> patterns = types_.GetFilters().at(GetTypeIndex()).Patterns();
  const bool single = patterns.size() == 1 && !CFileSpec(L"x" + CFileSpec(patterns[0]).GetExtension()).HasWildcards();
  const CFileSpec pattern = single ? patterns[0] : CFileTypeData::FindByNumber(EFileType::Sample).pattern;
  const SFileListEntry* oldPlace = DirectoryOf(CFileSpec(types_.GetCurrentPattern()));
  types_.SetCurrentPattern(L"*" + pattern.GetExtension());
  const QString name = nameBox_->text();

  // The folder follows the type, unless the user has gone elsewhere. Conversions have one folder for all types.
  const SFileListEntry* newPlace = single && options_.kind != ESelectorKind::Convert ? DirectoryOf(pattern) : nullptr;
  if (oldPlace && newPlace && directory() == QDir(oldPlace->GetFolderText().ToQString()))
    setDirectory(newPlace->GetFolderText().ToQString());

  const CFileSpec typed{CStr(name)};
  if (typed.GetBaseName().IsEmpty() || name.contains('"')) return;
  nameBox_->setText(typed.WithExtension(pattern.GetExtension()).GetPath().ToQString());
}

void CTVXFileDialog::SetUpPlaces() {
  usersPlaces_ = sidebarUrls();
  std::vector<CStr> folders;
  if (CFileLocations* locations = CFileLocations::Get()) {
    using enum EFileCategory;
    for (const EFileCategory category : {Sample, Method, AnalysisConditions}) {
      folders.push_back(locations->GetFileType(category).GetFolderText());
    }
    folders.push_back(locations->GetSpecialFolder(ESpecialFolder::Start).GetFolderText());
  }
  folders.push_back(CFileSpec::InHome().GetDirectory());

  QList<QUrl> places;
  for (const CStr& folder : folders) {
    const QUrl place = QUrl::fromLocalFile(QDir::cleanPath(folder.ToQString()));
    if (!folder.IsEmpty() && !places.contains(place)) places << place;
  }
  for (const QUrl& place : std::as_const(usersPlaces_)) {
    if (!places.contains(place)) places << place;
  }
  setSidebarUrls(places);
}

void CTVXFileDialog::SetUpColumns() {
  using Model = CDataFileModel;
  ColumnLayout layout = ReadColumnLayout();
  if (layout.empty()) {
    layout = {Model::NameColumn, Model::CreatorColumn, Model::StatusColumn, Model::DateColumn};
    if (options_.kind == ESelectorKind::Convert) std::erase(layout, Model::CreatorColumn);
    if (!options_.hasStatusFilter) std::erase(layout, Model::StatusColumn);
  }
  if (std::ranges::count(layout, Model::NameColumn) == 0) layout.insert(layout.begin(), Model::NameColumn);

  setViewMode(Detail);
  const int charWidth = fontMetrics().horizontalAdvance('0');
  QHeaderView& header = *details_->header();
  for (int position = 0; const int column : layout) header.moveSection(header.visualIndex(column), position++);
  for (int column = 0; column < Model::ColumnCount; ++column) {
    header.resizeSection(column, kColumnChars[column] * charWidth);
    const bool shown = std::ranges::count(layout, column) > 0;
    header.setSectionHidden(column, !shown);
    // The header's menu has an entry for each column after the first.
    if (QAction* toggle = header.actions().value(column - 1)) {
      toggle->setText(proxyModel()->headerData(column, Qt::Horizontal).toString());
      toggle->setChecked(shown);
    }
  }
  details_->sortByColumn(Model::NameColumn, Qt::AscendingOrder);
  initialColumns_ = ShownColumns();

  resize(kWidthChars * charWidth, kHeightLines * fontMetrics().height());
  findChild<QSplitter*>("splitter")->setSizes({kPlacesChars * charWidth, (kWidthChars - kPlacesChars) * charWidth});
}

ColumnLayout CTVXFileDialog::ShownColumns() const {
  const QHeaderView& header = *details_->header();
  ColumnLayout layout;
  for (int position = 0; position < header.count(); ++position) {
    const int column = header.logicalIndex(position);
    if (!header.isSectionHidden(column)) layout.push_back(static_cast<CDataFileModel::Column>(column));
  }
  return layout;
}

void CTVXFileDialog::accept() {
  QStringList paths = typedLast_ ? TypedPaths() : QStringList();
  if (paths.isEmpty()) paths = selectedFiles();
  if (paths.size() == 1 && Navigate(paths.front())) return;
  paths.removeIf([](const QString& path) { return QFileInfo(path).isDir(); });
  if (paths.isEmpty()) return;
  if (!options_.multiSelect) paths.resize(1);

  std::vector<CStr> chosen;
  for (const QString& typed : std::as_const(paths)) {
    const CFileSpec path = Complete(CStr(QDir::cleanPath(typed)));
    if (!OnFileOk(path)) return;
    chosen.push_back(path.GetPath());
  }
  chosen_ = std::move(chosen);
  // The default columns depend on the kind of selector, so only the user's own arrangement is worth keeping.
  if (ShownColumns() != initialColumns_) WriteColumnLayout(ShownColumns());
  QDialog::accept();
}

bool CTVXFileDialog::Navigate(const QString& path) {
  const QFileInfo file(path);
  if (file.isDir()) {
    setDirectory(path);
  } else if (!file.exists() && CFileSpec(CStr(file.fileName())).HasWildcards()) {
    if (file.dir().exists()) setDirectory(file.dir());
    static_cast<QFileSystemModel*>(proxyModel()->sourceModel())->setNameFilters({file.fileName()});
  } else {
    return false;
  }
  nameBox_->clear();
  return true;
}

CFileSpec CTVXFileDialog::Complete(const CFileSpec& typed) const {
  if (types_.GetCurrentExtension().IsEmpty() || typed.Exists()) return typed;
  // What follows the dot in a name such as "Run 1.5" is no extension.
  const bool hasExtension = !typed.GetExtension().IsEmpty() &&
                            (types_.Matches(typed) || CFileTypeData::FindByPattern(typed).type != EFileType::None);
  return ExistingSpelling(hasExtension ? typed : CFileSpec(typed.GetPath() + types_.GetCurrentExtension()));
}

bool CTVXFileDialog::OnFileOk(const CFileSpec& path) {
  if (!path.DirectoryExists()) return Refuse(LoadFormat(text::SelectorFolderMissing) % path.GetDirectory());
  const bool exists = GetFileStatus(path.GetPath()).has_value();
  const bool checked = options_.kind <= ESelectorKind::ListChoice;
  if (checked && options_.mustExist && !types_.Matches(path)) return Refuse(text::SelectorWrongType);
  if (options_.mustExist && !exists) return Refuse(LoadFormat(text::SelectorFileMissing) % path.GetPath());
  if (checked && exists && !CheckIdentity(path)) return false;

  if (options_.IsSaving()) {
    return !exists || CMsgBox().AskYesNo(LoadFormat(text::SelectorConfirmReplace) % path.GetPath(), this).IsYes();
  }
  return exists || CMsgBox().AskOkCancel(LoadFormat(text::SelectorConfirmCreate) % path.GetFileName(), this).IsOk();
}

bool CTVXFileDialog::CheckIdentity(const CFileSpec& path) {
  const SFileIdentity file = SFileIdentity::Read(path);
  if (!options_.foreignCreatorsAllowed && !filter_.AcceptsCreator(file.Creator())) {
    const CStr remark = BelongsToOtherFamily(path) ? CStr(text::SelectorOtherFamily) : CStr();
    return Refuse(LoadFormat(text::SelectorForeignCreator) % path.GetFileName() % remark);
  }
  return filter_.AcceptsStatus(file.Status()) ||
         Refuse(LoadFormat(text::SelectorStatusNotAllowed) % path.GetFileName());
}

bool CTVXFileDialog::Refuse(const CStr& message) {
  CMsgBox::Error(message, this);
  return false;
}
