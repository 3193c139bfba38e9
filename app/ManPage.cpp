/*
 * Writes the manual page as troff source in one pass. The option and command sections are read
 * from the CLI11 table, so a new option or subcommand appears without a change here. The synopsis,
 * description, files, environment and exit codes are fixed text and have to be kept in step by
 * hand. Text from the table goes through TroffText before it is written.
 */
#include "app/ManPage.h"

#include <sstream>

namespace {

// "\fB\-h\fR, \fB\-\-help\fR \fIFLOAT\fR": an option's names in bold, its value's kind in italics.
std::string OptionHeading(const CLI::Option& option) {
  // Short names come first, then long ones, with ", " before each name but the first.
  std::string heading;
  auto add = [&heading](const std::string& name) {
    if (!heading.empty()) heading += ", ";
    heading += "\\fB" + TroffText(name) + "\\fR";
  };
  for (const std::string& s : option.get_snames()) add("-" + s);
  for (const std::string& l : option.get_lnames()) add("--" + l);
  // The kind alone: the checks that CLI11 appends after ':' are told in the description.
  const std::string type = option.get_type_name().substr(0, option.get_type_name().find(':'));
  // A flag takes no value, so its expected maximum is 0 and no kind is shown. For --seconds the
  // type name "FLOAT:SECONDS" has been cut to "FLOAT".
  if (!type.empty() && option.get_items_expected_max() > 0) heading += " \\fI" + TroffText(type) + "\\fR";
  return heading;
}

bool IsNamed(const CLI::Option* option) { return !option->get_snames().empty() || !option->get_lnames().empty(); }

// Each subcommand that takes no further subcommand, as "save show FILE", with its description.
void WriteCommands(const CLI::App& app, const std::string& path, std::ostream& out) {
  // The filter that accepts everything matters: without a filter CLI11 returns the subcommands met
  // while parsing, which is none when nothing was parsed.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    const std::string name = path.empty() ? sub->get_name() : path + " " + sub->get_name();
    if (!sub->get_subcommands([](const CLI::App*) { return true; }).empty()) {
      // A group such as "save" gets no entry of its own; its name becomes the prefix for those
      // below it.
      WriteCommands(*sub, name, out);
      continue;
    }
    out << ".TP\n\\fB" << TroffText(name) << "\\fR";
    // An option with neither a short nor a long name is positional. This leaves out named ones
    // such as the --help that subcommands inherit.
    for (const CLI::Option* positional : sub->get_options([](const CLI::Option* o) { return !IsNamed(o); }))
      out << " \\fI" << TroffText(positional->get_name()) << "\\fR";
    out << "\n" << TroffText(sub->get_description()) << ".\n";
  }
}

}  // namespace

// "--data-dir" becomes "\-\-data\-dir", and a backslash becomes "\e", which prints the escape
// character itself.
std::string TroffText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  // The "\&" prints nothing but takes the first place on the line. Only the start of the text is
  // checked, so a text should be a single line.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string ManPage(const CLI::App& app, const std::string& version, const std::string& date) {
  std::ostringstream out;
  // The date goes in unescaped between quotes, so it must hold no quote of its own.
  out << ".TH CATFOSTER 6 \"" << date << "\" \"catfoster " << TroffText(version) << "\" \"Games\"\n"
      << ".nh\n"  // option names are not to be hyphenated
      << ".SH NAME\n"
      << "catfoster \\- a small game about fostering cats\n"
      << ".SH SYNOPSIS\n"
      << ".B catfoster\n"
      << "[\\fIOPTIONS\\fR]\n"
      << ".br\n"
      << ".B catfoster save show\n"
      << ".I FILE\n"
      << ".SH DESCRIPTION\n"
      << "You keep a roster of cats: up to three roam the room while the rest wait in storage.\n"
      << "Feed them in a drag\\-and\\-drop game, pet them in a tapping game, take in new cats from\n"
      << "the discover board and find them owners on the rehome board.\n"
      << "The whole game lives in one save file, written as you play and when you quit.\n"
      << ".SH OPTIONS\n";
  for (const CLI::Option* option : app.get_options(IsNamed))
    out << ".TP\n" << OptionHeading(*option) << "\n" << TroffText(option->get_description()) << ".\n";
  out << ".SH COMMANDS\n";
  // The empty path marks the top level, where a name gets no prefix or leading space.
  WriteCommands(app, "", out);
  // These paths and the exit codes further down repeat what other code decides; a change to the
  // codes RunCatfoster returns needs one here too.
  out << ".SH FILES\n"
      << ".TP\n"
      << ".I ~/.local/share/catfoster/playerdata.cats\n"
      << "The save file (the folder follows \\fBXDG_DATA_HOME\\fR; \\fB\\-\\-data\\-dir\\fR names another).\n"
      << ".TP\n"
      << ".I ~/.local/share/catfoster/settings.json\n"
      << "Volumes and key bindings.\n"
      << ".TP\n"
      << ".I ~/.local/share/catfoster/display.json\n"
      << "Resolution, full screen and quality.\n"
      << ".TP\n"
      << ".I ../share/catfoster\n"
      << "The game's content, found beside the executable.\n"
      << ".SH ENVIRONMENT\n"
      << ".TP\n"
      << ".B CATFOSTER_CONTENT_DIR\n"
      << "A folder of content to read instead of the installed one, when \\fB\\-\\-content\\-dir\\fR is not given.\n"
      << ".TP\n"
      << ".B CATFOSTER_FONT\n"
      << "A font file to draw all text with.\n"
      << ".SH EXIT STATUS\n"
      << ".TP\n0\nThe run ended normally, or the replay matched its recording.\n"
      << ".TP\n1\nThe content, the window or a named file could not be used.\n"
      << ".TP\n2\nThe command line or a replay script was not valid.\n"
      << ".TP\n3\nA replay diverged from its recording.\n"
      << ".TP\n4\nAnother copy of the game is running on the same data folder, which was left untouched.\n";
  return out.str();
}
