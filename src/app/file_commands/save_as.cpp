#include "app/file_commands/save_as.h"

#include "app/file_commands/document_commands.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "samples/sample_base.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/shell.h"
#include "texts/storage.h"
#include "texts/windows.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/frames/container.h"

namespace {

bool Fail(TextId reason, const CStr& file) {
  CMsgBox::Error(LoadFormat(reason) % file);
  return false;
}

bool IsMethodFile(const CFileSpec& file) {
  return file.HasSameExtension(CDefaults::GetExtension(subset_type::ChemMethod));
}

/// One run of the command.
class SaveAs {
 public:
  SaveAs(CMainFrameBase& frame, CFileSubsystem& files, CContainer& window)
      : frame_(frame),
        files_(files),
        types_(frame.GetDocumentTypes()),
        window_(window),
        document_(*window.GetSubset()),
        oldFile_(document_.GetFileSpec()),
        oldMode_(document_.GetAccessMode()) {}

  bool Run(bool reopen) {
    window_.ActivateFrame();
    const CFileSpec target = AskSaveAsTarget();
    if (target.IsEmpty()) return false;
    const bool isOwnFile = target == oldFile_ && document_.IsRoot();
    if (!isOwnFile && files_.GetFileManager().IsFileRegistered(target))
      return Fail(text::SaveTargetInUse, target.GetFileName());
    if (document_.AcceptsFileType(target)) return document_.WriteExtraFileKind(target);

    const auto type = types_.FindTypeByExtension(target, &document_);
    if (!type) return Fail(text::NoDocumentTypeForFile, target.GetFileName());
    CCoordSubset& stored = *PartToStore(document_, *type);
    if (!stored.SaveTo(target)) return ReportFailure(target, stored.GetFileError());
    frame_.ForgetPendingAttributes(target);
    const bool tagged = WriteCreator(target, stored.GetTypeId());
    GoBackToOldFile();
    if (!tagged) return ReportFailure(target, LastFileError());
    if (isOwnFile) return FinishInOwnFile();

    std::unique_ptr<CCoordSubset> copy = CreateCoordSubset(&files_.GetFileManager(), *type, target, EAccessMode::Edit);
    // A file becomes a method by being saved as one.
    if (*type != stored.GetTypeId() && !(copy && SaveAsMethod(*copy)))
      return ReportFailure(target, copy ? copy->GetFileError() : LastFileError());
    if (stored.IsRoot()) LeaveOldFileAsItWas();
    if (reopen) ReopenAsDocument(std::move(copy));
    return true;
  }

 private:
  CFileSpec AskSaveAsTarget() {
    CFileSpec proposal = oldFile_.WithExtension(types_.Find(document_.GetTypeId())->pattern.GetExtension());
    SFileListEntry& directory = files_.GetDirectoryOfType(document_.GetTypeId());
    const bool isSample = types_.IsSampleTypeFile(proposal);
    if (const auto* sample = dynamic_cast<const CSampleBase*>(&document_); sample && isSample && window_.IsUntitled()) {
      const NewSampleIDControl& naming = sample->GetInfoRef();
      if (naming.FolderFlag && CFileSpec().SetDirectory(naming.Folder).DirectoryExists())
        proposal.SetDirectory(naming.Folder);
      proposal.SetBaseNameFromPath(naming.DefaultFileName());
    } else if (!isSample) {
      proposal.SetDirectory(directory.GetFolderText());
      // A label is free text, and must not lead to another folder.
      const QString label = document_.GetLabel().ToQString().replace(u'/', u'-').replace(u'\\', u'-').trimmed();
      if (!label.isEmpty()) proposal.SetBaseNameFromPath(label);
    }

    CFileSelectorOptions options = *FindFileSelectorKind(
        isSample || IsMethodFile(proposal) ? ESelectorKind::SaveSample : ESelectorKind::SaveParameters);
    options.title = text::SaveAsTitle;
    CFileSelector selector(options, proposal, &directory, 0, {}, &frame_);
    types_.AddSaveAsFilters(selector, document_);
    return selector.Run() ? CFileSpec(selector.GetSelectedPath()) : CFileSpec();
  }

  /// For the cause `error`.
  static bool ReportFailure(const CFileSpec& target, int error) {
    if (!target.IsWritable()) return Fail(text::FileIsReadOnly, target.GetPath());
    CMsgBox::Error(LoadFormat(text::SaveFailed) % target.GetPath() % DescribeWriteFailure(error));
    return false;
  }

  /// Makes the new file this product's own, whoever created the old one.
  bool WriteCreator(const CFileSpec& target, SubsetType type) {
    CFileManager& manager = files_.GetFileManager();
    CSubsetFile* file = manager.OpenFile(nullptr, target, EAccessMode::Edit, true, EOpenType::Existing);
    if (!file) return false;
    file->SetAttribute(attribute::Creator, manager.GetCreatorName(type));
    const bool written = file->WriteAttributes();
    manager.CloseFile(nullptr, file);
    return written;
  }

  static bool SaveAsMethod(CCoordSubset& method) {
    if (auto* sample = dynamic_cast<CSampleBase*>(&method); sample && sample->IsLoaded()) sample->SetDataFolderText();
    return method.Save();
  }

  bool FinishInOwnFile() {
    window_.SetUntitled(false);
    window_.RefreshAll();
    window_.SetModified(false);
    return true;
  }

  /// Saving has bound the document to the new file, which is to have a document of its own.
  void GoBackToOldFile() {
    if (document_.GetFileSpec() == oldFile_ || document_.Rebind(oldFile_, oldMode_)) return;
    document_.Rebind(oldFile_, EAccessMode::Scratch);
  }

  void LeaveOldFileAsItWas() {
    // A document that outlives its window, as the default method does, must not keep changes that went elsewhere.
    if (!window_.OwnsSubset() && oldFile_.Exists()) document_.ReadFrom(CFileSpec());
    window_.SetModified(false);
  }

  void ReopenAsDocument(std::unique_ptr<CCoordSubset> copy) {
    // A maximised window is restored by the work area as the new one takes its place, so its state is read before;
    // only a window of normal size hands on its size and place.
    const bool wasNormal = !window_.isMaximized() && !window_.isMinimized();
    const QRect placement = window_.geometry();
    CContainer* successor = ShowDocument(std::move(copy));
    if (!successor || window_.IsModified()) return;
    if (successor->GetSubset()->GetTypeId() == document_.GetTypeId()) {
      if (successor->GetMode() != window_.GetMode()) successor->SetMode(window_.GetMode());
      successor->SelectView(window_.GetCurrentIndex());
      if (wasNormal) successor->resize(placement.size());
    }
    if (wasNormal) successor->move(placement.topLeft());
    window_.NotifyObservers(CContainer::EEvent::Replaced, successor);
    window_.CloseFrame(false);
  }

  CMainFrameBase& frame_;
  CFileSubsystem& files_;
  const DocumentTypes& types_;
  CContainer& window_;
  CCoordSubset& document_;
  const CFileSpec oldFile_;
  const EAccessMode oldMode_;
};

}  // namespace

bool SaveDocumentAs(CMainFrameBase& frame, CFileSubsystem& files, CContainer& window, bool reopen) {
  const CCoordSubset* document = window.GetSubset();
  if (!document) return false;
  if (!frame.GetDocumentTypes().Find(document->GetTypeId()))
    return Fail(text::NoDocumentTypeForFile, document->GetFileSpec().GetFileName());
  return SaveAs(frame, files, window).Run(reopen);
}
