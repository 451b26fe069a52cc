#pragma once
// The game view and the menu, as the database, insertion and analysis code reach them.
namespace karvelon {

class RecordListPort;

class GameViewPort {
public:
    virtual ~GameViewPort() = default;
    virtual RecordListPort& RecordList() = 0;
    virtual void RefreshGraph() = 0;
};

class MenuPort {
public:
    virtual ~MenuPort() = default;
    virtual void SetCheck(int commandId, bool checked) = 0;
};

}  // namespace karvelon
