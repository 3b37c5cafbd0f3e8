#pragma once

#include <vector>

#include "ui_framework/files/data_file_model.h"

/// The columns that the file dialog shows, from left to right.
using ColumnLayout = std::vector<CDataFileModel::Column>;

/// The layout that the user last left; empty when none is stored. Columns that the dialog does not have are skipped.
ColumnLayout ReadColumnLayout();
void WriteColumnLayout(const ColumnLayout& layout);
