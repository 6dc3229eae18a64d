#pragma once

class CommandContext;
class MediumVerdict;
class ReorderCommand;
class TransferCommand;

// 転送先をリストに合わせる: makes the destination hold the list in list order. It copies what is
// missing, deletes on the user's word what the list no longer has, and reorders; where the file
// system decides the order, or no work folder can stand beside the folder, it is the transfer.
class UpdateCommand {
public:
    UpdateCommand(CommandContext& context, MediumVerdict& verdict, TransferCommand& transfer, ReorderCommand& reorder);
    void N16Click();

private:
    CommandContext& m_context;
    MediumVerdict& m_verdict;
    TransferCommand& m_transfer;
    ReorderCommand& m_reorder;
};
