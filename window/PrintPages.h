#pragma once

#include "rules/PrintDocument.h"

#include <functional>

class QPagedPaintDevice;

// How far the pages are (done of total steps); false stops them.
using PrintProgress = std::function<bool(int done, int total)>;

// Paints the document's pages on a printer or a PDF writer: the title, the
// line under it and the notes on the first page, each table's heading row
// on every page it reaches, rows kept whole (a row that does not fit on a
// page starts the next), columns wide enough for their longest word, and
// the title and "Page 2 of 5" at the foot of each page. False when progress
// stopped it.
bool paintDocument(const PrintDocument& document, QPagedPaintDevice& device,
                   const PrintProgress& progress = {});
