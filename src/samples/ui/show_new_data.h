#pragma once

class CKQBaseView;

/// After the user has replaced a document's data from a file: refreshes every page of the view's document window, or
/// just the view when it has none, and marks the view modified.
void ShowNewData(CKQBaseView& view);
