#include "ui_framework/views/form_view.h"

#include <QLayout>
#include <QScrollArea>

#include "foundation/msg_box.h"
#include "texts/fields.h"
#include "ui_framework/form/form_builder.h"

namespace {

const form::Template* BuildOrReport(int templateId, QWidget& target) {
  const form::Template* source = form::Find(templateId);
  if (source) {
    form::Build(source->GetContent(), target);
  } else {
    CMsgBox::NoticeOnce(text::FormMissing);
  }
  return source;
}

QSize NaturalSize(const QWidget& content) {
  // Nested layouts hear of texts that were set while the form was hidden only when it is shown.
  for (QLayout* layout : content.findChildren<QLayout*>()) {
    layout->invalidate();
    if (layout->parentWidget() != &content) layout->parentWidget()->updateGeometry();
  }
  QSize size = content.sizeHint().expandedTo(content.minimumSizeHint()).expandedTo({0, 0});
  if (content.hasHeightForWidth()) size.setHeight(content.heightForWidth(size.width()));
  return size;
}

}  // namespace

CKQFormView::CKQFormView(CPanelHost* frame, int templateId)
    : CKQPanelView(frame, templateId), scroller_(new QScrollArea(this)) {
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  auto* content = new QWidget;
  if (const form::Template* source = BuildOrReport(templateId, *content)) {
    setWindowTitle(QString::fromStdWString(source->GetTitle()));
  }
  scroller_->setWidget(content);
  if (frame) frame->SetStatusText({});
}

QSize CKQFormView::sizeHint() const { return NaturalSize(*scroller_->widget()); }

// A layout would do the same, but would put its own size hint in place of the form's.
void CKQFormView::resizeEvent(QResizeEvent* event) {
  scroller_->setGeometry(rect());
  CKQPanelView::resizeEvent(event);
}

void CKQFormView::ShowFieldMessage(const CStr& text) {
  if (CPanelHost* frame = GetOwnerFrame()) frame->SetStatusText(text);
  CKQPanelView::ShowFieldMessage(text);
}

void CKQFormView::SetFieldError(CKQField* field) {
  if (CPanelHost* frame = GetOwnerFrame()) frame->NotifyButtonBar(HasFieldError(), this);
  CKQPanelView::SetFieldError(field);
}

void CKQFormView::ClearFieldError(CKQField* field) {
  if (CPanelHost* frame = GetOwnerFrame()) frame->NotifyButtonBar(HasFieldError(), this);
  CKQPanelView::ClearFieldError(field);
}

CDialogSizeProbe::CDialogSizeProbe(int templateId) {
  QWidget content;
  if (BuildOrReport(templateId, content)) size_ = NaturalSize(content);
}
