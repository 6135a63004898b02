#pragma once

#include "platform/pixels/Surface.h"
#include "state/FinishedGame.h"
#include "view/ViewContext.h"

namespace pelto::view {

// The final screen's second page, "成績の推移", drawn from the day records
// of a finished game: one small chart per student (his face, name and
// school; his 知能, 態度 and 意欲 day by day as three lines; the 知能 his
// school asked at the exam as a dashed line; his late and absent mornings
// on the day axis), the day scores as bars below, and a legend. A game
// without records (recorded before they were kept) shows a note instead.
// All six charts share one scale, so students compare at a glance. Drawn
// over the certificate's paper, whose cards it covers.
void DrawProgressPage(ViewContext& context, platform::Surface& page, const state::FinishedGame& game);

}  // namespace pelto::view
