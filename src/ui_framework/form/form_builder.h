#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "ui_framework/form/form.h"

class QWidget;

namespace form {

/// Builds the controls and the layout of `content` inside `target`, which has no layout yet. Each control's object name
/// is its id.
void Build(const Element& content, QWidget& target);

/// Builds one control, or a pane around a container, as a child of `parent`. The caller places it.
QWidget* BuildControl(const Element& element, QWidget& parent);

/// Marks a widget as the root of an id space of its own: `FindControl` does not look into it from outside.
void MarkAsView(QWidget& widget);

/// The control with this id below `root`, or null. Child views and other windows are not searched.
QWidget* FindControl(const QWidget& root, int id);

/// The id of a control; 0 when it has none.
int ControlId(const QWidget& control);

/// Whether the template asked for the control's items to be kept in alphabetical order.
bool IsSorted(const QWidget& control);

/// Has `hook` called each time before a combo box of a form opens its list.
void SetDropDownHook(QWidget& comboBox, std::function<void()> hook);

/// The caption or content of a control; empty for a control that has no text.
QString GetControlText(const QWidget& control);
void SetControlText(QWidget& control, const QString& text);

/// Tells the developer that a view and its form do not fit together. By default this is a Qt warning.
void ReportProblem(const QString& problem);
/// Replaces the handling of `ReportProblem`; an empty function restores the default.
void SetProblemHandler(std::function<void(const QString&)> handler);

}  // namespace form
