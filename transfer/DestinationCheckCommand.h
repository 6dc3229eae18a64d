#pragma once

class CommandContext;
class MediumVerdict;
class TForm3;

// MP3ファイルを確認する: the MP3 files already on the medium, in its own order, in the check dialog;
// what the user saw (and perhaps deleted) is then judged as the verdict in sight.
class DestinationCheckCommand {
public:
    DestinationCheckCommand(CommandContext& context, MediumVerdict& verdict, TForm3& dialog);
    void MP3D1Click();

private:
    CommandContext& m_context;
    MediumVerdict& m_verdict;
    TForm3& m_dialog;
};
