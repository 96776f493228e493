#pragma once
// Whether a project's contents are still what its file holds. Every change
// makes a new version of the contents; an undo step keeps the version of the
// contents it holds, so an undo back to the saved contents finds the saved
// version again, and a redo away from them leaves it. A change that no undo
// step can take back keeps the saved version out of reach until the next save.

namespace logic_model {

class DocumentVersions {
public:
    using Version = unsigned long;

    Version current() const { return current_; }

    // A change an undo step records; gives the version before it, which the
    // step keeps with the contents it holds.
    Version change()
    {
        const Version before = current_;
        current_ = next_++;
        return before;
    }

    // An undo or redo step brought back the contents of that version.
    void restore(Version version) { current_ = version; }

    // A change no undo step holds (reports made or removed, an edit made
    // where no history records it): no undo or redo leads back to the file.
    void changeForGood() { ++lastingChanges_; }

    // The contents are what the file now holds.
    void markSaved()
    {
        saved_ = current_;
        savedLastingChanges_ = lastingChanges_;
    }

    bool modified() const { return current_ != saved_ || lastingChanges_ != savedLastingChanges_; }

private:
    Version current_ = 0;
    Version next_ = 1;
    Version saved_ = 0;
    unsigned long lastingChanges_ = 0;
    unsigned long savedLastingChanges_ = 0;
};

}  // namespace logic_model
