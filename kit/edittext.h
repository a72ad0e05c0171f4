// A one-line edit box for the characters 32 to 126.
// Typing straight after its dialog opens replaces its text; any other touch keeps it for editing.
#pragma once

#include <string>

#include "kit/dialog_object.h"

namespace kit {

class edittext_object : public dialog_object {
public:
    enum class Echo { kCharacters, kAsterisks };

    explicit edittext_object(std::size_t longest, Echo echo = Echo::kCharacters);

    [[nodiscard]] std::string get_text() const { return buffer_.substr(0, buffer_.find('\0')); }
    void set_text(std::string_view text);

private:
    void draw() override;
    Answer handle(Message message, int detail) override;
    [[nodiscard]] bool takes_focus() const override { return true; }
    Answer take_unclaimed(Key typed);
    Answer pass_to_editor(Message message, int detail, std::string& text);
    [[nodiscard]] std::string shown_text() const;
    [[nodiscard]] Box text_line() const;

    std::string buffer_;  // always as long as the longest text, which the engine edits in place
    Echo echo_;
    bool untouched_ = true;  // since its dialog opened
};

}  // namespace kit
