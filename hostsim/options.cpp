/*
 * Turns the command line into one of three results: filled options, a text to show, or an error
 * message. The options are declared and registered, the arguments parsed, and each value checked
 * before it is stored; the first bad one ends the work. Help and version go before stray arguments
 * and bad values, but not before a line the parser itself rejects. The files named are not touched
 * here, so a wrong path shows only when the options are applied.
 */
#include "options.h"

#include <QCommandLineParser>

namespace veluna::hostsim {

namespace {

QString faultList()
{
    QStringList lines;
    // The width of -16 pads names on the right so that the roles line up. The longest name,
    // doubled-lead-in, has 15 characters; one of more than 16 would push its role out of the
    // column.
    for (const auto &entry : faultNames())
        lines.append(QStringLiteral("  %1: %2").arg(QLatin1String(entry.name), -16).arg(QLatin1String(entry.role)));
    return lines.join(QLatin1Char('\n'));
}

// Milliseconds from 0 to one minute.
std::optional<Duration> milliseconds(const QString &text)
{
    bool ok = false;
    // toInt() accepts only a whole number, so an empty value, "1.5" and "200ms" are refused like
    // one out of range.
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 60'000)
        return std::nullopt;
    return std::chrono::milliseconds(value);
}

// The bindings of a session that --unpressed may name.
constexpr int kMostBindings = 100'000;
// And the pager writes that --drop-pager-write may name.
constexpr int kMostPagerWrites = 100'000;

// Whole numbers from `lowest` to `highest`, comma-separated; with
// `ranges`, "5-7" stands for 5, 6 and 7.
std::optional<QList<int>> numberList(const QString &text, int lowest, int highest, bool ranges)
{
    QList<int> numbers;
    // split() keeps empty items, and those fail in toInt() below; so an empty list, "3,,5" and
    // "3," are refused as a whole.
    for (const QString &item : text.split(QLatin1Char(','))) {
        // A minus sign counts as a range dash, so "-3" splits into an empty text and "3" and is
        // refused with or without ranges.
        const QStringList ends = item.split(QLatin1Char('-'));
        if (ends.size() > (ranges ? 2 : 1))
            return std::nullopt;
        bool firstOk = false, lastOk = false;
        // For a single number front() and back() are the same item, so "3" becomes the range from
        // 3 to 3. Blanks around a number are allowed.
        const int first = ends.front().trimmed().toInt(&firstOk);
        const int last = ends.back().trimmed().toInt(&lastOk);
        // Checking first against the lowest and last against the highest is enough, because first
        // may not exceed last. "7-5" is therefore an error, not an empty range.
        if (!firstOk || !lastOk || first < lowest || last > highest || first > last)
            return std::nullopt;
        // Order and duplicates are kept: "2,5-7" gives 2, 5, 6, 7, and "12,12,40" gives 12 twice,
        // which --unpressed-table depends on.
        for (int number = first; number <= last; ++number)
            numbers.append(number);
    }
    return numbers;
}

// Ties a delay option to the member of Knobs that receives its value, so one table serves both
// registering and reading the delays.
struct DelayOption {
    QCommandLineOption option;
    Duration Knobs::*knob;
};

} // namespace

std::variant<Options, ShowText, OptionError> parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated host unit of the restaurant call system, served on a pseudo-terminal.\n"
        "Prints the device path on standard output and logs the line on standard error.\n"
        "Start the tool with VELUNA_COM1=<device>. Ends on SIGINT, SIGTERM or SIGHUP."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Put a symbolic link to the device at <path> (removed on exit)."),
                                  QStringLiteral("path"));
    // The defaults given here are texts that go through milliseconds() like typed values. An
    // option left out therefore still writes its knob, and a default changed only in Knobs has no
    // effect on the command line.
    const DelayOption delays[] = {
        {{QStringLiteral("reply-delay"), QStringLiteral("Wait <ms> before every reply (default 0)."), QStringLiteral("ms"),
          QStringLiteral("0")},
         &Knobs::replyDelay},
        {{QStringLiteral("key-delay"),
          QStringLiteral("A device key is pressed <ms> after a request that waits for one (default 1000)."),
          QStringLiteral("ms"), QStringLiteral("1000")},
         &Knobs::keyDelay},
        {{QStringLiteral("split-gap"), QStringLiteral("Gap inside a split reply, <ms> (default 1000)."),
          QStringLiteral("ms"), QStringLiteral("1000")},
         &Knobs::splitGap},
    };
    const QCommandLineOption pace(QStringLiteral("pace"), QStringLiteral("Send replies at 9600 baud, 10 bits a byte."));
    const QCommandLineOption caller(
        QStringLiteral("caller-code"),
        QStringLiteral("Every key press brings the caller (or device) code <hex>, 6 hex digits. By default each "
                       "press brings a fresh code (A1B2C3, A1B2C4, ...), and a press that removes a caller "
                       "from the repeater is by the caller it took last."),
        QStringLiteral("hex"));
    const QCommandLineOption load(QStringLiteral("load"), QStringLiteral("Start from the host image <file>, a regular file of 2048 bytes."),
                                  QStringLiteral("file"));
    const QCommandLineOption save(QStringLiteral("save"), QStringLiteral("Write the host image to <file> on exit: a new file or a regular one, replaced "
                                                 "as a whole (the path is checked at start)."),
                                  QStringLiteral("file"));
    const QCommandLineOption unit(QStringLiteral("unit"),
                                  QStringLiteral("Message unit: voice or digital (default: as the memory says)."),
                                  QStringLiteral("kind"));
    const QCommandLineOption unpressed(
        QStringLiteral("unpressed"),
        QStringLiteral("Nobody presses the caller of the bindings numbered <list> (counted from 1 in the order the "
                       "host hears them, e.g. 3 or 2,5-7): the host waits and gives no reply, and binds nothing. "
                       "A binding refused or answered \"full\" at once is not counted."),
        QStringLiteral("list"));
    const QCommandLineOption unpressedTable(
        QStringLiteral("unpressed-table"),
        QStringLiteral("Nobody presses the caller of the next binding of each table in <list> (e.g. 12,40); a table "
                       "listed twice, its next two. Later bindings of the table are pressed as usual."),
        QStringLiteral("list"));
    const QCommandLineOption tableCapacity(
        QStringLiteral("table-capacity"),
        QStringLiteral("The memory holds <n> table-caller records (0 to 228, default 228): a binding with <n> "
                       "records in use is answered \"full\". On an erased host, the memory is full after <n> "
                       "bindings."),
        QStringLiteral("n"));
    const QCommandLineOption dropPagerWrite(
        QStringLiteral("drop-pager-write"),
        QStringLiteral("Answer the pager writes numbered <list> (counted from 1 in the order the host hears them, "
                       "e.g. 3 or 2,5-7) as done, but keep nothing of them: a write lost inside the host. A write "
                       "refused at once is not counted."),
        QStringLiteral("list"));
    // The default has to be a name in the fault table, because it is looked up below even when the
    // option is left out.
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("Commit <fault> on every request:\n") + faultList(),
                                   QStringLiteral("fault"), QStringLiteral("none"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(link);
    for (const auto &delay : delays)
        parser.addOption(delay.option);
    parser.addOptions({pace, caller, load, save, unit, unpressed, unpressedTable, tableCapacity, dropPagerWrite, fault});

    // parse() hands errors back, whereas process() would print them and end the program itself,
    // leaving the caller no say in the message or the exit code.
    if (!parser.parse(arguments))
        return OptionError{parser.errorText()};
    // Asked before any value is checked, so help appears even next to a wrong value such as
    // --reply-delay x.
    if (parser.isSet(help))
        return ShowText{parser.helpText()};
    if (parser.isSet(version))
        return ShowText{QStringLiteral("veluna-hostsim " VELUNA_VERSION)};
    if (!parser.positionalArguments().isEmpty())
        return OptionError{QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first())};

    Options options;
    for (const auto &delay : delays) {
        const auto value = milliseconds(parser.value(delay.option));
        if (!value)
            return OptionError{QStringLiteral("--%1 wants milliseconds from 0 to 60000").arg(delay.option.names().first())};
        options.knobs.*delay.knob = *value;
    }
    options.knobs.paced = parser.isSet(pace);
    if (parser.isSet(caller)) {
        bool ok = false;
        const QString text = parser.value(caller);
        // Six hex digits reach at most 0xFFFFFF, so the code fits the 24 bits of a caller code. A
        // short one needs its leading zeros: 00B2C3, not B2C3.
        const uint code = text.toUInt(&ok, 16);
        if (!ok || text.size() != 6)
            return OptionError{QStringLiteral("--caller-code wants 6 hex digits, e.g. A1B2C3")};
        options.callerCode = code;
    }
    if (parser.isSet(unit)) {
        const QString kind = parser.value(unit);
        if (kind != QLatin1String("voice") && kind != QLatin1String("digital"))
            return OptionError{QStringLiteral("--unit is voice or digital")};
        // Digital is stored as a value that is present but false. Whoever reads it must test for
        // presence first, since only an absent value leaves the memory's own unit type alone.
        options.voiceUnit = kind == QLatin1String("voice");
    }
    if (parser.isSet(unpressed)) {
        // value() returns the last occurrence of a repeated option, so "--unpressed 3 --unpressed
        // 5" names binding 5 only; several bindings belong in one list.
        const auto bindings = numberList(parser.value(unpressed), 1, kMostBindings, true);
        if (!bindings)
            return OptionError{QStringLiteral("--unpressed wants binding numbers from 1, e.g. 3 or 2,5-7")};
        // A set will do here, since a binding's number comes up only once in the count and naming
        // it twice adds nothing.
        options.unpressed.bindings = QSet<int>(bindings->begin(), bindings->end());
    }
    if (parser.isSet(unpressedTable)) {
        // Ranges are off for tables, so "12-40" is an error and each table has to be written out.
        const auto tables = numberList(parser.value(unpressedTable), 1, 65535, false);
        if (!tables)
            return OptionError{QStringLiteral("--unpressed-table wants table numbers from 1 to 65535, e.g. 12 or 12,12,40")};
        // Stays a list because each mention is used up by one binding; a set would turn "12,12"
        // into a single unpressed binding.
        options.unpressed.tables = *tables;
    }
    if (parser.isSet(tableCapacity)) {
        // numberList() is borrowed for its range check, so "5,6" passes it and the size test has
        // to turn it away. 0 is allowed and leaves no room for a record.
        const auto records = numberList(parser.value(tableCapacity), 0, memmap::host::kTableCapacity, false);
        if (!records || records->size() != 1)
            return OptionError{QStringLiteral("--table-capacity wants a number of records from 0 to 228")};
        options.tableCapacity = records->front();
    }
    if (parser.isSet(dropPagerWrite)) {
        // Counted from 1, so 0 is refused; "2,5-7" drops the writes 2, 5, 6 and 7.
        const auto writes = numberList(parser.value(dropPagerWrite), 1, kMostPagerWrites, true);
        if (!writes)
            return OptionError{QStringLiteral("--drop-pager-write wants pager write numbers from 1, e.g. 3 or 2,5-7")};
        options.droppedPagerWrites = QSet<int>(writes->begin(), writes->end());
    }
    const auto chosenFault = faultFromName(parser.value(fault));
    // The name must match an entry exactly, including case, so "Silent" is unknown; the message
    // then lists the names that are valid.
    if (!chosenFault)
        return OptionError{QStringLiteral("unknown fault %1; the faults are:\n%2").arg(parser.value(fault), faultList())};
    options.fault = *chosenFault;
    // A path option left out gives an empty text, which main() takes as not asked for.
    options.linkPath = parser.value(link);
    options.loadPath = parser.value(load);
    options.savePath = parser.value(save);
    return options;
}

} // namespace veluna::hostsim
