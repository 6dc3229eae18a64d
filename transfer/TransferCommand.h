#pragma once

class CommandContext;
class MediumVerdict;

// リストのファイルを転送する: its two checks and its questions (rows of one name, songs cut short),
// then every row copied under the progress dialog in list order, and the whole-folder verdict.
class TransferCommand {
public:
    TransferCommand(CommandContext& context, MediumVerdict& verdict);
    void T2Click();

private:
    CommandContext& m_context;
    MediumVerdict& m_verdict;
};
