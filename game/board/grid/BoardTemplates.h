#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class BoardManager;
class BoardSlot;
class BoardView;
class ItemControllerBase;

// The look of the board, built in code: the cell, the selection frame, one view template an item
// kind, and the board itself laid out under the status bar of a 720-wide screen.
class BoardTemplates {
public:
    // A rounded cell with its item container; the board view tints it.
    static BoardSlot* Slot(lumi::Object& parent);
    // A rounded outline over the selected cell.
    static lumi::Object* SelectionFrame(lumi::Object& parent);
    // A plain item: its emoji picture and opacity group on the view's own object.
    static ItemControllerBase* PlainItem(lumi::Object& parent);
    // A coin, gem or energy piece: the same picture, collected by a second tap.
    static ItemControllerBase* CurrencyItem(lumi::Object& parent);

    // The board panel and its grid under the parent (a full-screen window), with the cell and
    // frame templates and the checker colours set; the grid is built by BoardView::Initialize.
    static BoardView* Board(lumi::Object& parent);
    // Gives the manager the view template of every item kind there is a view for.
    static void AssignItemTemplates(BoardManager& manager);
};
