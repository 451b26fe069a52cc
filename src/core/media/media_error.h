#pragma once
// The media objects' last-error codes. Every operation clears the code on entry and leaves its
// reason there when it fails; the data half and the player half of an object keep one each.
namespace karvelon {

enum wpError : int {
    wpNoError = 0,
    wpNotFound = 1,       // no such resource (or a resource asked for by name)
    wpCannotLoad = 2,     // cannot load, read or free
    wpCannotLock = 3,     // cannot lock or unlock
    wpNotLocked = 4,
    wpNotLoaded = 5,
    wpNotPlaying = 6,     // Stop while not playing or showing
    wpPlayFailed = 7,     // the sound or the drawing failed
    wpBusy = 8,           // in use by a player, or no place to draw now
    wpNoOutput = 9,       // the window or the sound device is missing
    wpNotReady = 12,      // busy, and the player was told to fail then
    wpTableFull = 13,     // the subclass table is full, or the mode is not available
    wpNoMemory = 17       // out of memory, or an image whose header does not fit its bytes
};

}  // namespace karvelon
