// For the source files of Match3GameBoard, which all work with the parts that its header only names.
#pragma once

#include "engine/Engine.h"
#include "match3/board/BoardReports.h"
#include "match3/board/Match3BoardView.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/elite/Match3EliteBoosterController.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/play/Match3Cascade.h"
#include "match3/board/play/Match3Flights.h"
#include "match3/board/play/Match3Input.h"
#include "match3/board/play/Match3MatchDetection.h"
#include "match3/board/play/Match3Matcher.h"
#include "match3/board/rules/Match3BoardModifier.h"
