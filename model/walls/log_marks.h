#pragma once
// Part marks of the logs: the project's mark template expanded for every log of
// every wall on every axis, identical logs (same rounded length and shape)
// sharing a part number. The template is the user's text: codes are replaced
// as plain text, nothing else in it is interpreted.
//
// Codes: %a axis name, %w wall on the axis, %r course in the wall, %l length,
// %n log in its course, %k log of that course index along the axis, %i part
// number on the axis, %p part number in the house.
#include <list>
#include <string>
#include <vector>

namespace logic_model {

class Beam;
class BeamsRow;
class House;
class HouseAxis;
class Wall;

using LogGroup = std::list<Beam*>;

// Every occurrence of code in text replaced by value.
std::string replaceAll(std::string text, const std::string& code, const std::string& value);

// Marks the logs of the current house with the template and the project's
// numbering direction.
void expandMarkTemplate(const std::string& markTemplate);
// descending: the longest part gets number 1.
void expandAxisMarks(const std::string& markTemplate, std::list<HouseAxis>& axes, bool descending);

// Groups logs by rounded length (ascending) and, within a length, by shape;
// groups of equal length keep the order of their first log. Appends to groups.
void groupIdenticalLogs(const std::list<Beam*>& logs, std::list<LogGroup>& groups);
bool isShorterRounded(const Beam* a, const Beam* b);

// Every log of every wall gets the empty label again.
void clearLogMarks(const std::vector<Wall*>& walls);
void clearLogMarks();

// The logs of courses first .. last - 1 (all from first when last <= 0) of the walls.
void collectRowBeams(const std::list<Wall*>& walls, std::list<Beam*>& logs, int first, int last);

}  // namespace logic_model
