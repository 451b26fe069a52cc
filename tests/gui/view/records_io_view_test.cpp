// File/Open, import, export and Find Missing Dates in the running application, through the
// program's own windows: the file dialogs, the message windows and questions, the progress
// window and the record editor.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/app/command_ids.h"
#include "core/entry/calendar.h"
#include "core/storage/database_file.h"
#include "core/storage/game_io.h"
#include "core/storage/game_state.h"
#include "core/storage/records.h"
#include "gui/analysis/tgraph.h"
#include "gui/app/karvelon_app.h"
#include "gui/app/file_chooser_dialogs.h"
#include "gui/common/dialog_owner.h"
#include "gui/common/dialog_prompter.h"
#include "gui/common/message_window.h"
#include "gui/common/progress_window.h"
#include "gui/common/save_game_dlg.h"
#include "gui/view/data_table.h"
#include "gui/view/edit_record.h"
#include "gui/view/karvelon_data_view.h"
#include "gui_support/gui_test.h"
#include "platform/pumps.h"
#include "platform/resource_store.h"
#include "support/fake_game_windows.h"
#include "support/fake_ports.h"
#include "support/database_test_support.h"
#include "support/record_lists.h"

namespace karvelon::testing {
namespace {

using gui::KarvelonDataView;
using Match = ModalScript::Match;

// Drives the started application as a user would: a menu command goes to the frame, the windows it
// opens are answered from a script, and the records, the view and the files on disk are then
// checked. A test calls Start first, then OpenGame or the File/Open command, which make the view.
// Its answers are queued in a ModalScript before Command, because the windows open while the
// command is still being processed. The application holds pointers to the fixture's ports, so
// TearDown shuts it down before they are destroyed.
const Match Message = Match::Template(gui::MessageWindow::TemplateId);
const Match Question = Match::Template(gui::SaveGameDlg::TemplateId);
const Match Editor = Match::Template(gui::EditRecord::TemplateId);

// Gives an empty string when the window has no text control of that id, so a wrong window fails
// the caller's comparison instead of crashing the test.
std::string MessageText(wxDialog& d) {
    auto* text = dynamic_cast<wxStaticText*>(d.FindWindow(gui::MessageWindow::TextId));
    return text ? text->GetLabelText().utf8_string() : std::string();
}

// The program's record editor, made on first use: the application's state exists only once it
// has started.
class LateRecordEditor final : public RecordEditor {
public:
    LateRecordEditor(const gui::DialogOwner& owner, const Clock& clock) : owner_(owner), clock_(clock) {}
    bool Run(const std::string& caption, EditRecordBuffer& buffer) override {
        // The first call builds the editor and later calls reuse it. The fixture holds a new
        // LateRecordEditor for each test, so an editor never outlasts the application state it was
        // made for.
        if (!editor_) editor_ = std::make_unique<gui::DialogRecordEditor>(wxGetApp().State(), owner_, clock_);
        return editor_->Run(caption, buffer);
    }

private:
    const gui::DialogOwner& owner_;
    const Clock& clock_;
    std::unique_ptr<gui::DialogRecordEditor> editor_;
};

class RecordsIoTest : public ::testing::Test {
protected:
    gui::KarvelonApp& app = wxGetApp();
    FakePorts fakes;
    // Order matters from here on: games, prompter, progress and editor take references to members
    // declared above them, and members are destroyed in reverse order.
    ScriptedGameDialogs games{fakes.log};
    platform::ResourceStore resources;
    gui::DialogOwner owner;
    platform::EventPump pump;
    gui::DialogPrompter prompter{owner};
    gui::ProgressWindowPort progress{owner, &pump};
    gui::FileChooserDialogs files;
    LateRecordEditor editor{owner, fakes.clock};
    // Null until the application makes a game view, then set by the callback given to StartUp.
    KarvelonDataView* view = nullptr;
    OptionsList* game = nullptr;
    std::filesystem::path folder;

    void SetUp() override {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("karvelon-io-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
    }

    void TearDown() override {
        // A test can fail before Start, hence the check. The shutdown comes before the folder is
        // removed, so that the application is done with its files by then.
        if (app.Started()) app.ShutDown();
        Settle();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The application with the program's own prompter, progress window, file dialogs and record
    // editor; the game dialogs, clock and sound stay scripted.
    void Start() {
        Ports p = fakes.ports();
        p.prompter = &prompter;
        p.progress = &progress;
        p.pump = &pump;
        p.files = &files;
        p.editor = &editor;
        p.speech = &fakes.speech;  // recorded, not heard
        p.games = &games;
        p.resources = &resources;
        app.StartUp(p, [this](wxWindow* client, GameState& state, const Ports& ports) {
            gui::GameViewCommands* made = gui::CreateGameView(client, state, ports);
            view = dynamic_cast<KarvelonDataView*>(made);
            return made;
        });
        ShowForTest(app.Frame(), wxSize(1024, 740), wxPoint(0, 0));
    }

    // Builds a game in memory and shows it, without a file. Start must have run. The numbers are
    // stored in signed bytes, so none may exceed 127.
    void OpenGame(int picks, int bonus, int first, int last, std::uint16_t playDays = PlayDaysMask) {
        GameState& s = app.State();
        game = new OptionsList(nullptr, nullptr);
        std::snprintf(game->Name, sizeof game->Name, "Test Lotto");
        game->Flags = playDays;
        game->FirstNumber = static_cast<std::int8_t>(first);
        game->LastNumber = static_cast<std::int8_t>(last);
        game->Picks = static_cast<std::int8_t>(picks);
        game->BonusPicks = static_cast<std::int8_t>(bonus);
        // One column for each pick and bonus pick, one row for each number: picks 6, bonus 1 and
        // numbers 1 to 53 give a table of 7 by 53.
        game->Ranks = std::make_unique<RankTable>(picks + bonus, last - first + 1);
        s.GameList = s.CurrentGame = game;
        s.CurrentView = app.CreateGameView(s);
        // A failed ASSERT leaves this helper only, so the calling test would still run on.
        ASSERT_NE(view, nullptr);
        Settle();
    }

    void AddDrawing(int month, int day, int year, std::vector<int> picks) {
        // False appends to the history; true, as in the File/Open test, appends to the plays.
        PlayList* r = AppendRecord(app.State(), false);
        r->Date = PackDayNumber(DayNumber(month, day, year));
        for (std::size_t i = 0; i < picks.size(); ++i) r->Pick[i] = static_cast<std::int8_t>(picks[i]);
        r->Flags = 0;
    }

    // Writes a file only when there is text. Without it the path names a file that does not exist
    // yet, which is what the export needs. Binary mode keeps the \r\n line ends as given.
    std::string File(const std::string& name, const std::string& text = {}) {
        const std::string path = (folder / name).string();
        if (!text.empty()) std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // A menu pick, as the toolkit delivers it to the frame.
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(app.Frame()->GetMenuBar());
        // ProcessEvent runs the handler at once, so the command and its modal windows are finished
        // when it returns.
        app.Frame()->GetEventHandler()->ProcessEvent(event);
        Settle();
    }
};

TEST_F(RecordsIoTest, ImportShowsTheFilesOwnNumbersInTheEditorAndEndsOnTheLastRows) {
    Start();
    OpenGame(6, 1, 1, 53);
    std::string text;
    for (int i = 0; i < 30; ++i) {
        const int sixth = i == 9 ? 300 : 52;
        text += std::to_string(1 + i / 28) + "/" + std::to_string(1 + i % 28) + "/1994,4,11,23,35,40," +
                std::to_string(sixth) + ",7\r\n";
    }
    const std::string path = File("drawings.asc", text);

    ModalScript script;
    script.AnswerFile(path);
    script.Act([&](wxDialog& d) {
        EXPECT_NE(MessageText(d).find("suspicious data"), std::string::npos);
        PressKey(WXK_RETURN);
    }, Message);
    std::string shownSixth;
    script.Act([&](wxDialog& d) {
        auto* sixth = dynamic_cast<wxTextCtrl*>(d.FindWindow(gui::EditRecord::FirstPickId + 5));
        if (sixth) shownSixth = sixth->GetValue().utf8_string();
        SaveScreenshot(&d, "import_suspicious_record");
        d.EndModal(wxID_CANCEL);
    }, Editor);
    script.Answer(AnswerYes, Question);  // go on after the cancelled record
    script.Answer(AnswerYes, Question);  // the analysis asks for its range
    Command(commands::ImportAscii);

    EXPECT_EQ(shownSixth, "300");
    EXPECT_EQ(app.State().HistoryCount, 29);
    EXPECT_EQ(view->RecordList().TopRow(), 29 - 24);
    EXPECT_EQ(game->Ranks->NeedsRecalc, 0) << "the refresh made the analysis";
    EXPECT_EQ(script.seen()[0].className, "wxFileDialog");
    EXPECT_FALSE(SaveScreenshot(app.Frame(), "import_last_rows").empty());
}

TEST_F(RecordsIoTest, ImportOfASpreadsheetStopsAtTheFirstSuspiciousRecordWithOneMoreAnswer) {
    Start();
    OpenGame(3, 0, 1, 49);
    std::string text = "7/1/1990,1,2,3\n7/2/1990,4,5,6\n7/3/1990,7,8,9\n";
    for (int i = 0; i < 1500; ++i) text += "1994\t1\t" + std::to_string(1 + i % 28) + "\t4\t11\t23\n";
    const std::string path = File("sheet.txt", text);

    ModalScript script;
    script.AnswerFile(path);
    script.Act([&](wxDialog&) { PressKey(WXK_RETURN); }, Message);
    script.Act([&](wxDialog& d) { ClickOn(d.FindWindow(2)); }, Editor);  // Cancel
    std::string question;
    script.Act([&](wxDialog& d) {
        if (auto* t = dynamic_cast<wxStaticText*>(d.FindWindow(gui::SaveGameDlg::TextId)))
            question = t->GetLabelText().utf8_string();
        SaveScreenshot(&d, "import_skip_or_stop_question");
        ClickOn(d.FindWindow(AnswerNo));
    }, Question);
    script.Answer(AnswerYes, Question);  // the analysis asks for its range
    Command(commands::ImportAscii);

    EXPECT_NE(question.find("stop importing"), std::string::npos) << question;
    EXPECT_EQ(app.State().HistoryCount, 3);
    EXPECT_EQ(PackedDay(app.State().HistoryTail->Date), 3);
    EXPECT_EQ(script.seen().size(), 5u);
    EXPECT_EQ(progress.Window(), nullptr);
}

TEST_F(RecordsIoTest, MatchesOfAnImportAreShownOnceWhenItEnds) {
    Start();
    OpenGame(3, 0, 1, 49);
    for (int day = 1; day <= 3; ++day) {
        PlayList* play = AppendRecord(app.State(), true);
        play->Date = PackDayNumber(DayNumber(7, day, 1990));
        play->Pick[0] = 1, play->Pick[1] = 2, play->Pick[2] = static_cast<std::int8_t>(10 + day);
    }
    const std::string path = File("draws.asc", "7/1/1990,1,2,11\n7/2/1990,1,2,3\n7/3/1990,1,5,6\n");

    ModalScript script;
    script.AnswerFile(path);
    std::string report;
    script.Act([&](wxDialog& d) {
        report = MessageText(d);
        SaveScreenshot(&d, "import_match_report");
        PressKey(WXK_RETURN);
    }, Message);
    script.Answer(AnswerYes, Question);  // the analysis asks for its range
    Command(commands::ImportAscii);

    EXPECT_EQ(report, "You have matched\n3 picks in 1 play...\n2 picks in 1 play...\n1 pick in 1 play...\n");
    ASSERT_EQ(fakes.speech.matchReports.size(), 1u);
    EXPECT_EQ(fakes.speech.matchReports[0].matchedNumbers, 3);
    EXPECT_EQ(app.State().HistoryCount, 3);
}

TEST_F(RecordsIoTest, ImportEditorRefusesANumberOutsideTheRangeAndStaysOpen) {
    Start();
    OpenGame(6, 1, 1, 53);
    const std::string path = File("draws.asc", "3/7/1994,4,11,23,35,40,300,7\n");

    ModalScript script;
    script.AnswerFile(path);
    script.Act([&](wxDialog&) { PressKey(WXK_RETURN); }, Message);
    bool stayedOpen = false;
    script.Act([&](wxDialog& d) {
        PressKey(WXK_RETURN);  // OK with 300 in the sixth pick
        stayedOpen = d.IsModal();
        SaveScreenshot(&d, "import_editor_after_range_refusal");
        auto* sixth = dynamic_cast<wxTextCtrl*>(d.FindWindow(gui::EditRecord::FirstPickId + 5));
        ASSERT_NE(sixth, nullptr);
        FocusOn(sixth);
        sixth->SelectAll();
        PressKey('4');
        PressKey('4');
        EXPECT_EQ(sixth->GetValue(), "44");
        PressKey(WXK_RETURN);
    }, Editor);
    script.Act([&](wxDialog&) { PressKey(WXK_RETURN); }, Match::MessageBox());
    script.Answer(AnswerYes, Question);  // the analysis asks for its range
    Command(commands::ImportAscii);

    std::string refusal;
    for (const auto& seen : script.seen())
        if (seen.className == "wxMessageDialog") refusal = seen.message;
    EXPECT_EQ(refusal, "Value is not in the range 1 to 53.");
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(app.State().HistoryCount, 1);
    EXPECT_EQ(app.State().HistoryHead->Pick[5], 44) << "the number typed, not 300 as a byte";
}

TEST_F(RecordsIoTest, ExportWritesTheSelectedBlockAfterTheQuestion) {
    Start();
    OpenGame(3, 0, 1, 49);
    for (int i = 0; i < 12; ++i) AddDrawing(5, 1 + i, 2001, {1, 2, 3 + i});
    // Positions count from 1 and both ends belong to the block: 5 to 9 are May 5 to May 9, whose
    // third picks are 7 to 11.
    view->RecordList().SetSelection(5, 9);
    const std::string path = File("block.asc");

    ModalScript script;
    script.AnswerFile(path);
    script.Act([&](wxDialog& d) {
        SaveScreenshot(&d, "export_block_question");
        d.EndModal(AnswerYes);
    }, Question);
    Command(commands::ExportAscii);

    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written,
              "05/05/2001,01,02,07\r\n05/06/2001,01,02,08\r\n05/07/2001,01,02,09\r\n05/08/2001,01,02,10\r\n"
              "05/09/2001,01,02,11\r\n");
    EXPECT_EQ(script.seen()[0].className, "wxFileDialog");
}

// Opening a pipe for writing waits for a reader: the program would hang instead of saying so.
TEST_F(RecordsIoTest, ExportOntoAPipeSaysSoAndTheProgramGoesOn) {
    Start();
    OpenGame(3, 0, 1, 49);
    AddDrawing(5, 1, 2001, {1, 2, 3});
    const std::string pipe = File("drawings.asc");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    ModalScript script;
    script.AnswerFile(pipe);
    std::string said;
    script.Act([&](wxDialog& d) {
        said = MessageText(d);
        SaveScreenshot(&d, "export_onto_a_pipe");
        PressKey(WXK_RETURN);
    }, Message);
    Command(commands::ExportAscii);

    EXPECT_EQ(said, "Karvelon can export only to a file, and " + pipe + " is a pipe. Please choose another file.");
    EXPECT_EQ(script.seen()[0].className, "wxFileDialog");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(RecordsIoTest, FindMissingDatesAsksAboutTheGapAndCountsIt) {
    Start();
    OpenGame(3, 0, 1, 49, 0x04 | 0x20);  // Wednesdays and Saturdays
    // March 1 and March 8, 1997 are both Saturdays, so the one play day between them without a
    // drawing is Wednesday, March 5.
    AddDrawing(3, 1, 1997, {1, 2, 3});
    AddDrawing(3, 8, 1997, {4, 5, 6});
    view->RecordList().DrawRows();

    ModalScript script;
    std::string summary;
    script.Act([&](wxDialog& d) {
        SaveScreenshot(&d, "missing_date_question");
        // Answering No adds no record, so the history stays at 2, yet the date still counts as
        // missing in the summary.
        d.EndModal(AnswerNo);
    }, Question);
    script.Act([&](wxDialog& d) {
        summary = MessageText(d);
        PressKey(WXK_RETURN);
    }, Message);
    Command(commands::EditFindMissingDates);

    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(summary, "There were 1 missing draw found.");
    EXPECT_EQ(app.State().HistoryCount, 2);
}

// Notes each progress window as it is shown, with whether the game view was on screen then.
class ProgressShowWatch final : public wxEventFilter {
public:
    explicit ProgressShowWatch(const KarvelonDataView* const& view) : view_(view) { wxEvtHandler::AddFilter(this); }
    ~ProgressShowWatch() override { wxEvtHandler::RemoveFilter(this); }
    std::vector<std::string> shown;
    bool viewOnScreen = false;

    // The filter sees events before their handlers do. Returning Event_Skip lets each one go on as
    // usual, so watching changes nothing.
    int FilterEvent(wxEvent& event) override {
        auto* window = dynamic_cast<gui::ProgressWindow*>(event.GetEventObject());
        // wxEVT_SHOW is also sent when a window is hidden, so IsShown picks out the showing. The
        // cast is valid because the event type is tested before it.
        if (window && event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown()) {
            shown.push_back(window->GetTitle().utf8_string());
            viewOnScreen = view_ && view_->IsShownOnScreen();
        }
        return Event_Skip;
    }

private:
    const KarvelonDataView* const& view_;
};

// The blue pixels of the first row's number cell of the list's picture rows: its record
// number is drawn in blue once the rows are in.
int BlueInFirstNumberCell(gui::DataTable& list, const wxImage& rows) {
    const RecordListGeometry g = ComputeRecordListGeometry(list.GetSize().x, list.GetSize().y);
    int blue = 0;
    for (int y = g.DataRowTop(0); y < g.DataRowBottom(0); ++y)
        for (int x = 0; x < g.DateLeft(); ++x)
            blue += rows.GetBlue(x, y) > 200 && rows.GetRed(x, y) < 80 && rows.GetGreen(x, y) < 80;
    return blue;
}

// A database of the game "Weekly": 300 drawings and 100 plays, saved as a save leaves it.
void SaveWeekly(const std::string& path) {
    {
        GameState saved;
        auto* lotto = new OptionsList(nullptr, nullptr);
        std::snprintf(lotto->Name, sizeof lotto->Name, "Weekly");
        lotto->Flags = 0x0024;  // Wednesdays and Saturdays
        lotto->FirstNumber = 1, lotto->LastNumber = 49, lotto->Picks = 6, lotto->BonusPicks = 0;
        lotto->Ranks = std::make_unique<RankTable>(6, 49);
        saved.GameList = saved.CurrentGame = lotto;
        for (int i = 0; i < 400; ++i) {
            PlayList* r = AppendRecord(saved, i >= 300);
            r->Date = PackDayNumber(DayNumber(1, 1, 1990) + i);
            for (int k = 0; k < 6; ++k) r->Pick[k] = static_cast<std::int8_t>(1 + (i * 7 + k * 8) % 49);
        }
        lotto->Ranks->HistorySelection = {1, 300};  // as a save leaves it: the open asks nothing
        ASSERT_TRUE(saved.DatabaseFile.Open(path, "wb+"));
        ASSERT_TRUE(WriteGameChanges(saved, Ports{}, saved.DatabaseFile));
    }
}

TEST_F(RecordsIoTest, FileOpenShowsTheLoadOverTheViewThenTheLoadedListWithTheFocus) {
    const std::string path = File("weekly.kvd");
    SaveWeekly(path);
    Start();
    ProgressShowWatch watch(view);
    ModalScript script;  // any message or question would fail the test
    script.AnswerFile(path);
    games.choices.push_back(0);
    Command(commands::FileOpen);

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(app.State().HistoryCount, 300);
    EXPECT_EQ(app.State().PlaysCount, 100);
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Loading Weekly Data"});
    EXPECT_TRUE(watch.viewOnScreen) << "the view is up before the load shows its progress";
    EXPECT_EQ(progress.Window(), nullptr);
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_TRUE(!dynamic_cast<gui::ProgressWindow*>(window) || wxPendingDelete.Member(window));
    EXPECT_TRUE(view->IsShownOnScreen());
    EXPECT_EQ(wxWindow::FindFocus(), view->RecordListControl());
    EXPECT_EQ(app.Frame()->GetTitle(), "Karvelon: Weekly");
    // The first row shows its record number, in blue, in the number cell.
    gui::DataTable& list = *view->RecordListControl();
    EXPECT_GT(BlueInFirstNumberCell(list, list.Kept().ConvertToImage()), 5);
    SaveScreenshot(app.Frame(), "file_open_loaded");
}

// Counts the paints of the game view's controls while the load's progress window is up, and
// after it.
class ViewPaintWatch final : public wxEventFilter {
public:
    ViewPaintWatch(const KarvelonDataView* const& view, const gui::ProgressWindowPort& progress)
        : view_(view), progress_(progress) {
        wxEvtHandler::AddFilter(this);
    }
    ~ViewPaintWatch() override { wxEvtHandler::RemoveFilter(this); }
    int duringLoad = 0, listAfter = 0, graphAfter = 0;

    int FilterEvent(wxEvent& event) override {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (event.GetEventType() != wxEVT_PAINT || !window || !view_ || window->GetParent() != view_) return Event_Skip;
        if (progress_.Window()) ++duringLoad;
        else if (window == view_->RecordListControl()) ++listAfter;
        else if (window == view_->Graph()) ++graphAfter;
        return Event_Skip;
    }

private:
    const KarvelonDataView* const& view_;
    const gui::ProgressWindowPort& progress_;
};

// What the view shows changes until the load ends: the load's pumps paint its progress window,
// not the view, which is painted whole once the records are in.
TEST_F(RecordsIoTest, TheLoadPaintsTheViewOnceItsRecordsAreIn) {
    const std::string path = File("weekly.kvd");
    SaveWeekly(path);
    Start();
    ViewPaintWatch paints(view, progress);
    ModalScript script;
    script.AnswerFile(path);
    games.choices.push_back(0);
    Command(commands::FileOpen);

    ASSERT_NE(view, nullptr);
    ASSERT_EQ(app.State().HistoryCount, 300);
    EXPECT_EQ(paints.duringLoad, 0);
    EXPECT_GE(paints.listAfter, 1);
    EXPECT_GE(paints.graphAfter, 1);
    // The list shows the loaded rows: the first row's number cell holds blue digits.
    gui::DataTable& list = *view->RecordListControl();
    EXPECT_GT(BlueInFirstNumberCell(list, GrabWindow(&list)), 5);
}

// Damages the drawing and the play of the given numbers (1 = the first of its list) of the
// database at path: its second pick changed, its checksum left as it was.
void DamageRecords(const std::string& path, int drawing, int play) {
    std::vector<std::int64_t> at;
    {
        GameState loaded;
        ASSERT_TRUE(loaded.DatabaseFile.Open(path, "rb+"));
        ASSERT_EQ(ReadGameList(loaded), GameListRead::Read);
        loaded.CurrentGame = loaded.GameList;
        LoadGame(loaded, Ports{});
        at.push_back(Records(loaded.HistoryHead).at(static_cast<std::size_t>(drawing - 1))->Position);
        at.push_back(Records(loaded.PlaysHead).at(static_cast<std::size_t>(play - 1))->Position);
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    for (const std::int64_t position : at) {
        file.seekp(position + 3);
        file.put(static_cast<char>(48));
    }
}

// A large load reads its records beside the program's thread; tried here on a small one. The
// messages of its damaged records come up in turn, each while the progress window shows the
// list it belongs to, and the view ends with the loaded list.
TEST_F(RecordsIoTest, ALoadReadBesideSaysEachDamagedRecordInItsStageAndShowsTheList) {
    const std::string path = File("weekly.kvd");
    SaveWeekly(path);
    DamageRecords(path, 3, 6);
    Start();
    ModalScript script;
    script.AnswerFile(path);
    std::vector<std::string> said, stages;
    for (int i = 0; i < 2; ++i)
        script.Act([&](wxDialog& d) {
            said.push_back(MessageText(d));
            stages.push_back(progress.Window() ? progress.Window()->GetTitle().utf8_string() : "");
            PressKey(WXK_RETURN);
        }, Message);
    games.choices.push_back(0);
    const std::int64_t asideRecords = load_tuning::AsideRecords;
    load_tuning::AsideRecords = 0;
    Command(commands::FileOpen);
    load_tuning::AsideRecords = asideRecords;

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(app.State().HistoryCount, 300);
    EXPECT_EQ(app.State().PlaysCount, 100);
    const auto damaged = [](int number) {
        return "Record #" + std::to_string(number) +
               " has failed a CRC test and is corrupt. You should quit this game without saving and rebuild your "
               "database.";
    };
    EXPECT_EQ(said, (std::vector<std::string>{damaged(3), damaged(6)}));
    EXPECT_EQ(stages, (std::vector<std::string>{"Loading Weekly Data", "Loading Weekly Plays"}));
    EXPECT_EQ(Records(app.State().HistoryHead).at(2)->Pick[1], 48);  // kept with the bytes read
    EXPECT_EQ(progress.Window(), nullptr);
    gui::DataTable& list = *view->RecordListControl();
    EXPECT_GT(BlueInFirstNumberCell(list, GrabWindow(&list)), 5);
    SaveScreenshot(app.Frame(), "file_open_read_beside");
}

// Asks for the frame to close the window manager's way, once, when the load's progress window
// shows, and notes what each close of the frame found: a load under way, and the counts.
class CloseAtProgress final : public wxEventFilter {
public:
    CloseAtProgress(wxWindow* frame, const GameState& state) : frame_(frame), state_(state) {
        wxEvtHandler::AddFilter(this);
    }
    ~CloseAtProgress() override { wxEvtHandler::RemoveFilter(this); }
    bool asked = false;
    struct Close {
        bool loading;
        std::int32_t drawings, plays;
        bool operator==(const Close&) const = default;
    };
    std::vector<Close> closes;

    int FilterEvent(wxEvent& event) override {
        if (!asked && dynamic_cast<gui::ProgressWindow*>(event.GetEventObject()) &&
            event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown()) {
            asked = true;
            AskToClose(frame_);
        }
        if (event.GetEventType() == wxEVT_CLOSE_WINDOW && event.GetEventObject() == frame_)
            closes.push_back({Loading(), state_.HistoryCount, state_.PlaysCount});
        return Event_Skip;
    }

private:
    bool Loading() const {
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<gui::ProgressWindow*>(window) && window->IsShown()) return true;
        return false;
    }
    wxWindow* frame_;
    const GameState& state_;
};

// The window manager's close box pressed while a game loads: the close used to run inside the
// load's message pass, asking to save the half-loaded game (Yes saved it over the file, empty)
// and then crashing. It waits for the load now: nothing is asked or saved while the records
// come in, and once the load is over the program closes, the file as it was.
TEST_F(RecordsIoTest, ACloseAskedForDuringALoadWaitsForTheLoadAndKeepsTheFile) {
    const std::string path = File("weekly.kvd");
    SaveWeekly(path);
    const std::int64_t asideRecords = load_tuning::AsideRecords;
    for (const bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "read beside" : "read on one thread");
        Start();
        {
            ModalScript script;  // any question or message fails the test
            script.AnswerFile(path);
            games.choices.push_back(0);
            CloseAtProgress closer(app.Frame(), app.State());
            load_tuning::AsideRecords = beside ? 0 : asideRecords;
            Command(commands::FileOpen);
            load_tuning::AsideRecords = asideRecords;
            EXPECT_TRUE(WaitUntil([&] { return app.Frame() == nullptr; })) << "the close was dropped";
            using Close = CloseAtProgress::Close;
            EXPECT_EQ(closer.closes, (std::vector<Close>{{true, 0, 0}, {false, 300, 100}}));
        }
        if (app.Started()) app.ShutDown();
        Settle();

        GameState reread;
        ASSERT_TRUE(reread.DatabaseFile.Open(path, "rb+"));
        ASSERT_EQ(ReadGameList(reread), GameListRead::Read);
        reread.CurrentGame = reread.GameList;
        LoadGame(reread, Ports{});
        EXPECT_EQ(reread.HistoryCount, 300);
        EXPECT_EQ(reread.PlaysCount, 100);
    }
}

// Notes, when the game view shows, whether the file chooser is still there.
class ChooserAtLoadWatch final : public wxEventFilter {
public:
    ChooserAtLoadWatch() { wxEvtHandler::AddFilter(this); }
    ~ChooserAtLoadWatch() override { wxEvtHandler::RemoveFilter(this); }
    bool viewShown = false, chooserWaitingForIdle = false;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_SHOW && dynamic_cast<KarvelonDataView*>(event.GetEventObject()) &&
            !viewShown) {
            viewShown = true;

            for (wxObject* object : wxPendingDelete) {
                auto* chooser = dynamic_cast<wxFileDialog*>(object);
                chooserWaitingForIdle |= chooser && !chooser->IsShown();
            }
        }
        return Event_Skip;
    }
};

// GTK's chooser is slow to tear down: the open goes on at once, and the hidden chooser is
// destroyed in idle time.
TEST_F(RecordsIoTest, FileOpenGoesOnBeforeTheChoosersTeardown) {
    const std::string path = File("weekly.kvd");
    SaveWeekly(path);
    Start();
    ChooserAtLoadWatch watch;
    ModalScript script;
    script.AnswerFile(path);
    games.choices.push_back(0);
    Command(commands::FileOpen);

    ASSERT_EQ(app.State().HistoryCount, 300);
    ASSERT_TRUE(watch.viewShown);
    EXPECT_TRUE(watch.chooserWaitingForIdle);
    for (wxObject* object : wxPendingDelete) EXPECT_EQ(dynamic_cast<wxFileDialog*>(object), nullptr) << "not destroyed";
}

}  // namespace
}  // namespace karvelon::testing
