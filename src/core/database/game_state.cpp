#include "core/database/game_state.h"

#include "core/database/records.h"

namespace karvelon {

GameState::~GameState() {
    FreeRecordLists(*this);
    FreeGameList(*this);
}

void FreeRecordList(PlayList*& head, PlayList*& tail) {
    PlayList* node = head;
    while (node != nullptr) {
        PlayList* next = node->Next;
        delete node;
        node = next;
    }
    head = nullptr;
    tail = nullptr;
}

void FreeRecordLists(GameState& state) {
    FreeRecordList(state.HistoryHead, state.HistoryTail);
    FreeRecordList(state.PlaysHead, state.PlaysTail);
    state.HistoryCount = 0;
    state.PlaysCount = 0;
}

void FreeGameList(GameState& state) {
    OptionsList* game = state.GameList;
    while (game != nullptr) {
        OptionsList* next = game->Next;
        delete game;
        game = next;
    }
    state.GameList = nullptr;
    state.CurrentGame = nullptr;
}

}  // namespace karvelon
