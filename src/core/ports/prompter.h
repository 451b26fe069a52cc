#pragma once
// How core code talks to the user: notices, questions and the framework-style message box.
#include <string>

namespace karvelon {

// Answers of a question, as the dialogs return them.
enum Answer : int { AnswerOk = 1, AnswerCancel = 2, AnswerRetry = 4, AnswerYes = 6, AnswerNo = 7 };

// Button sets and icons of the framework-style message box.
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class BoxIcon { None, Information, Warning, Error, Question };

class Prompter {
public:
    virtual ~Prompter() = default;
    // The one-button message window: a caption and a text, shown modally.
    virtual void Message(const std::string& caption, const std::string& text) = 0;
    // The Yes/No/Cancel question: returns AnswerYes, AnswerNo or AnswerCancel.
    [[nodiscard]] virtual int Question(const std::string& caption, const std::string& text) = 0;
    // The framework's own message box; returns the Answer of the button pressed.
    virtual int MessageBox(const std::string& caption, const std::string& text, BoxButtons buttons,
                           BoxIcon icon) = 0;
};

}  // namespace karvelon
