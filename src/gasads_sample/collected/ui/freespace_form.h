#pragma once

#include "ui_framework/form/form.h"

/// The controls of the free-space form, for a form that shows them beside controls of its own; the cold-only form has
/// only the cold value and the modes of such instruments.
form::Element GasFreeSpaceFormContent(bool coldOnly);
