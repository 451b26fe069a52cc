#include "core/app/shut_down.h"

#include "core/database/game_state.h"

namespace karvelon {

void ShutDownProgram(GameState& state, const Ports& ports) {
    if (state.DatabaseFile.IsOpen()) state.DatabaseFile.Close();
    state.DatabasePath.clear();
    FreeRecordLists(state);
    FreeGameList(state);
    if (ports.resources == nullptr || ports.sound == nullptr) return;
    if (auto wave = ports.resources->Load(ResourceWave, ExitSoundId)) {
        ports.sound->Play(wave->data(), wave->size(), true);
    }
}

}  // namespace karvelon
