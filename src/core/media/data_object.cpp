#include "core/media/data_object.h"

#include "core/ports/resources.h"

namespace karvelon {

wpDataObject::wpDataObject(wpRsrc name, const Resources* resources, int loadLevel, int type)
    : Name(std::move(name)), Type(type), LoadLevel(loadLevel), resources_(resources) {
    if (LoadLevel > 0) wpDataObject::Load();
    if (LoadLevel > 1) wpDataObject::Lock();
}

wpDataObject::~wpDataObject() {
    // A derived object has stopped its player before; whatever is left goes with the object.
    Data = nullptr;
    Handle.reset();
}

bool wpDataObject::Load() {
    Error = wpNoError;
    if (Handle) return true;
    const int* id = Name.Id();
    std::optional<std::vector<unsigned char>> bytes;
    if (id != nullptr && resources_ != nullptr) bytes = resources_->Load(Type, *id);
    if (!bytes) {
        Error = wpNotFound;
        return false;
    }
    Handle = std::move(bytes);
    State = 1;
    return true;
}

bool wpDataObject::Lock() {
    Error = wpNoError;
    if (Data != nullptr) return true;
    bool loadedHere = false;
    if (!Handle) {
        if (!Load()) return false;
        loadedHere = true;
    }
    // An empty resource has no address to point at.
    if (Handle->empty()) {
        Error = wpCannotLock;
        if (loadedHere) {
            const int reason = Error;
            Free();
            Error = reason;
        }
        return false;
    }
    Data = Handle->data();
    State = 2;
    return true;
}

bool wpDataObject::Unlock() {
    Error = wpNoError;
    if (State == 3) {
        Error = wpBusy;
        return false;
    }
    if (Data == nullptr) {
        Error = wpNotLocked;
        return false;
    }
    Data = nullptr;
    State = 1;
    return true;
}

bool wpDataObject::Free() {
    Error = wpNoError;
    if (State == 3) {
        Error = wpBusy;
        return false;
    }
    if (Data != nullptr && !Unlock()) return false;
    if (!Handle) {
        Error = wpNotLoaded;
        return false;
    }
    Handle.reset();
    State = 0;
    return true;
}

void wpDataObject::ReleaseAfterStop() {
    switch (LoadLevel) {
        case 0: Free(); break;
        case 1: Unlock(); break;
        case 4: Unlock(); Free(); break;
        default: break;
    }
}

}  // namespace karvelon
