#pragma once

// What the source file of an ordinary dialog or editor needs. Headers include only their base class.

#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/form/form.h"
#include "ui_framework/views/editor.h"
#include "ui_framework/views/form_dialog.h"
#include "ui_framework/views/sub_editor.h"
