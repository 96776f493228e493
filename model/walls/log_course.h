#pragma once
// What a log asks of the course that holds it. A log is always the child of a
// course of a wall; the course supplies the log's section and library profile
// and does the cutting when a log is split.
namespace logic_model {

class BeamProfile;
class CommonBeam;
class Profile;

class LogCourse {
public:
    virtual ~LogCourse() = default;

    // The section of the course's logs: the wall's library profile gives it for
    // the course's half part. Null when the wall has no profile.
    virtual const BeamProfile* getLogSection() const = 0;
    // The library profile of the course's wall.
    virtual Profile* getLogLibraryProfile() const = 0;
    // Leaves out the stretch from offset to offset + width, measured along the
    // course from the log's origin: the piece before it becomes a new log, the
    // piece after it stays this log, both new ends plain. Width 0 divides the log.
    virtual void cutGap(CommonBeam* log, double offset, double width) = 0;

protected:
    LogCourse() = default;
    LogCourse(const LogCourse&) = default;
    LogCourse& operator=(const LogCourse&) = default;
};

}  // namespace logic_model
