/*
 * Binds each estimation dialog class to the settings record it edits and to its template id, all
 * in one service. Code that wants a dialog can then ask by id and record without including the
 * dialog's header. The id given here has to be the one the class passes to its base constructor,
 * as IddWeibull is for CDlgWeibull.
 */
#include "dialogs/EstimationDialogs.h"

#include "dialogs/DlgAddCommonUtility.h"
#include "dialogs/DlgLogistic.h"
#include "dialogs/DlgLogisticWtp.h"
#include "dialogs/DlgLogit.h"
#include "dialogs/DlgOls2.h"
#include "dialogs/DlgOption.h"
#include "dialogs/DlgOptionLogisticAtr.h"
#include "dialogs/DlgOptionOls.h"
#include "dialogs/DlgSelectTechnique.h"
#include "dialogs/DlgSetInitialValue.h"
#include "dialogs/DlgSetInitialValueLogit.h"
#include "dialogs/DlgTobit.h"
#include "dialogs/DlgWeibull.h"
#include "dialogs/DlgWeibullWtp.h"
#include "dialogs/DlgWtpFreeCard.h"
#include "dialogs/DlgWtpTurnbull.h"
#include "widgets/DialogRegistration.h"

void RegisterEstimationDialogs(QtDialogService &service)
{
    RegisterRecordDialog<CDlgWtpFreeCard, WtpFreeCardSettings>(service, IddWtpFreeCard);
    RegisterRecordDialog<CDlgWtpTurnbull, WtpTurnbullSettings>(service, IddWtpTurnbull);
    RegisterRecordDialog<CDlgLogisticWtp, LogisticWtpSettings>(service, IddLogisticWtp);
    RegisterRecordDialog<CDlgWeibullWtp, WeibullWtpSettings>(service, IddWeibullWtp);
    RegisterRecordDialog<CDlgLogistic, LogisticSettings>(service, IddLogistic);
    RegisterRecordDialog<CDlgWeibull, WeibullSettings>(service, IddWeibull);
    RegisterRecordDialog<CDlgLogit, LogitSettings>(service, IddLogit);
    RegisterRecordDialog<CDlgAddCommonUtility, AddCommonUtilitySettings>(service,
                                                                         IddAddCommonUtility);
    RegisterRecordDialog<CDlgOls2, Ols2Settings>(service, IddOls2);
    RegisterRecordDialog<CDlgTobit, TobitSettings>(service, IddTobit);
    // One technique dialog is registered for all the fits, whereas the option dialogs below come
    // with a record type of their own for each model.
    RegisterRecordDialog<CDlgSelectTechnique, SelectTechniqueSettings>(service, IddSelectTechnique);
    RegisterRecordDialog<CDlgOptionLogistic, OptionLogisticSettings>(service, IddOptionLogistic);
    RegisterRecordDialog<CDlgOptionLogit, OptionLogitSettings>(service, IddOptionLogit);
    RegisterRecordDialog<CDlgOptionTobit, OptionTobitSettings>(service, IddOptionTobit);
    RegisterRecordDialog<CDlgOptionWeibull, OptionWeibullSettings>(service, IddOptionWeibull);
    RegisterRecordDialog<CDlgOptionLogisticAtr, OptionLogisticAtrSettings>(service,
                                                                           IddOptionLogisticAtr);
    RegisterRecordDialog<CDlgOptionOls, OptionOlsSettings>(service, IddOptionOls);
    // The logistic, tobit and Weibull dialogs share the InitialValueSettings record, so the record
    // type alone cannot tell them apart; the template id does. Their common base
    // CDlgSetInitialValue has no fixed id and is not registered.
    RegisterRecordDialog<CDlgSetInitialValueLogistic, InitialValueSettings>(
        service, IddSetInitialValueLogistic);
    RegisterRecordDialog<CDlgSetInitialValueTobit, InitialValueSettings>(service,
                                                                         IddSetInitialValueTobit);
    RegisterRecordDialog<CDlgSetInitialValueWeibull, InitialValueSettings>(
        service, IddSetInitialValueWeibull);
    // The logit model needs a different record, because its values are kept by attribute and by
    // packed pair.
    RegisterRecordDialog<CDlgSetInitialValueLogit, InitialValueLogitSettings>(
        service, IddSetInitialValueLogit);
}
