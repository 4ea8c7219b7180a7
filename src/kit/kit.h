#pragma once

// The theme and the widgets that every screen is made of. A builder makes a child of the parent
// that it is given, and answers a widget to place, to bind and to assign to a handle:
//
//     auto screen = kit::Screen(root);
//     kit::Backdrop(screen);
//     panel.score = kit::Label(screen, {}, kit::kFigure).At(kit::kTop, 0, -300);
//     auto row = kit::Row(screen).At(kit::kBottom, 0, 180);
//     kit::IconButton(row, kit::icon::kHome).OnClick(panel, &ResultPanel::OnHome);
//     kit::PrimaryButton(row, "Retry").Large().OnClick(panel, &ResultPanel::OnRetry);
#include "kit/buttons.h"
#include "kit/choices.h"
#include "kit/containers.h"
#include "kit/dialog.h"
#include "kit/hooks.h"
#include "kit/icons.h"
#include "kit/indicators.h"
#include "kit/labels.h"
#include "kit/motion.h"
#include "kit/node.h"
#include "kit/pictures.h"
#include "kit/theme.h"
