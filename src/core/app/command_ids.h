#pragma once
// The command ids of the main menu. They double as the help context numbers of the menu items:
// in help mode a command opens the help topic with its own id.
namespace karvelon::commands {

inline constexpr int FileNew = 26301;
inline constexpr int FileOpen = 26302;
inline constexpr int FileClose = 26303;
inline constexpr int FileSave = 26304;
inline constexpr int FileSaveAs = 26305;
inline constexpr int FileRebuild = 26306;
inline constexpr int FilePrinterSetup = 26307;
inline constexpr int FilePrintHistory = 26308;
inline constexpr int FilePrintGraph = 26309;
inline constexpr int FilePrintPlays = 26311;
inline constexpr int Exit = 24310;

inline constexpr int EditInsert = 26321;
inline constexpr int EditRecalculate = 26322;
inline constexpr int EditSelect = 26323;
inline constexpr int EditDelete = 26324;
inline constexpr int EditEdit = 26325;
inline constexpr int EditFindMissingDates = 26326;
inline constexpr int EditFilterPlays = 26327;

inline constexpr int GameNew = 26331;
inline constexpr int GameEdit = 26332;
inline constexpr int GameSelect = 26333;
inline constexpr int GameDelete = 26334;
inline constexpr int GameView = 26335;
inline constexpr int ExportAscii = 26343;
inline constexpr int ImportVarnhold = 26352;
inline constexpr int ImportAscii = 26353;
inline constexpr int ImportQuellstone = 26354;

inline constexpr int OptionsAging = 26361;
inline constexpr int OptionsDelta = 26362;
inline constexpr int OptionsFrequency = 26363;
inline constexpr int OptionsTrend = 26364;
inline constexpr int OptionsPick1 = 26365;  // Pick 1 to Pick 6: 26365 to 26370
inline constexpr int OptionsPick6 = 26370;
inline constexpr int OptionsBonus1 = 26371;
inline constexpr int OptionsBonus2 = 26372;

inline constexpr int TablesNumberHistory = 26381;
inline constexpr int TablesAssociates = 26382;
inline constexpr int TablesPairs = 26383;
inline constexpr int TablesTriads = 26384;
inline constexpr int TablesOddAndEven = 26385;
inline constexpr int TablesSums = 26386;
inline constexpr int TablesDoubles = 26387;
inline constexpr int TablesTriples = 26388;
inline constexpr int TablesQuads = 26389;
inline constexpr int TablesDuplications = 26390;
inline constexpr int TablesPartitions = 26391;
inline constexpr int TablesOnesDuplicates = 26392;
inline constexpr int TablesTensDuplicates = 26393;

inline constexpr int ViewHistoricalData = 26401;
inline constexpr int ViewNumericalAnalysis = 26402;
inline constexpr int ViewPlayHistory = 26403;
inline constexpr int ViewYourPlays = 26404;
inline constexpr int ViewSelfTest = 26405;
inline constexpr int ViewNumberWheel = 26406;
inline constexpr int ViewVectorAnalysis = 26407;

inline constexpr int WheelsDelete = 26411;
inline constexpr int WheelsEdit = 26412;
inline constexpr int WheelsNew = 26413;
inline constexpr int WheelsView = 26414;

inline constexpr int HelpContents = 26421;
inline constexpr int HelpUsing = 26422;
inline constexpr int HelpIndex = 26425;
inline constexpr int HelpAbout = 26427;

}  // namespace karvelon::commands
